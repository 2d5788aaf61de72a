/*
 * Follows the splash screen along its timeline by running frames of 1/60 s and checking colours,
 * flags and events at chosen moments. BuildSplash makes the scene and wires a probe that records
 * the start and finished events. The moments in the comments are running totals of frames, so
 * changing one RunFrames call shifts those after it. Separate tests cover a missing logo, an early
 * game reset and a splash that is switched off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/GameFlow/SplashScreenManager.h"
#include "tests/sdk/SdkScene.h"
#include "tests/sdk/SdkTestWorld.h"

namespace BrindleSDKSlim {
namespace {

using Testing::SdkTestWorld;

// The handlers hold a reference to the probe, so it must stay in place while the world runs. The
// subscriptions are declared last and are therefore destroyed before the list they write to.
struct SplashProbe {
  std::vector<std::string> events;
  Engine::SubscriptionSet subscriptions;
};

// Returns the manager in the loaded scene. The canvas, background and logo are never assigned
// here; the manager picks them up itself, so the object tree built below is all it has to go by.
SplashScreenManager* BuildSplash(SdkTestWorld& io_World, bool i_Show, bool i_WithLogo, SplashProbe& o_Probe,
                                 bool i_WithGameFlow = false) {
  SplashScreenManager* splash = nullptr;
  io_World.Load([&](Engine::Scene& i_Scene) {
    // Needed just for the reset test, which calls the game manager.
    if (i_WithGameFlow) Testing::BuildSdkManagers(i_Scene);
    Engine::GameObject* root = i_Scene.CreateGameObject("SplashScreen");
    splash = root->AddComponent<SplashScreenManager>();
    splash->ShowSplash = i_Show;
    Engine::GameObject* canvas = i_Scene.CreateGameObject("Splash Canvas", root);
    canvas->AddComponent<Engine::Canvas>();
    i_Scene.CreateGameObject("SplashBackground", canvas)->AddComponent<Engine::Image>();
    if (i_WithLogo) i_Scene.CreateGameObject("SplashLogo", canvas)->AddComponent<Engine::Image>();
    // Subscribed inside the builder, before a frame runs, so that the start event cannot be
    // missed.
    o_Probe.subscriptions.Add(splash->OnSplashScreenShownStart,
                              [&o_Probe] { o_Probe.events.push_back("start"); });
    o_Probe.subscriptions.Add(splash->OnSplashScreenShownFinished,
                              [&o_Probe] { o_Probe.events.push_back("finished"); });
  });
  return splash;
}

TEST(SplashScreenManager, FadesLogoThenBackgroundAndReportsItsMilestones) {
  SdkTestWorld world;
  SplashProbe probe;
  SplashScreenManager* splash = BuildSplash(world, true, true, probe);
  world.RunFrames(6);  // 0.1 s
  EXPECT_EQ(probe.events, std::vector<std::string>{"start"});
  // 6 + 165 = 171 frames, and 171 / 60 = 2.85 s.
  world.RunFrames(165);  // 2.85 s: the logo is gone
  EXPECT_FLOAT_EQ(splash->m_SplashLogo->color.a, 0.f);
  EXPECT_FALSE(splash->IsFinished);
  world.RunFrames(36);  // 3.45 s: half-way through the background fade
  // IsFinished turns true in the middle of the background fade, while the canvas is still showing.
  // Code that needs the screen clear has to wait for the canvas to be switched off.
  EXPECT_TRUE(splash->IsFinished);
  EXPECT_TRUE(splash->m_SplashCanvas->GetGameObject().ActiveSelf());
  world.RunFrames(40);  // 4.12 s
  EXPECT_EQ(probe.events, (std::vector<std::string>{"start", "finished"}));
  EXPECT_FALSE(splash->m_SplashCanvas->GetGameObject().ActiveSelf());
}

TEST(SplashScreenManager, WithoutALogoTheBackgroundStillWaitsTheLogoDelay) {
  SdkTestWorld world;
  SplashProbe probe;
  SplashScreenManager* splash = BuildSplash(world, true, false, probe);
  // Just short of the 1 s delay, so the background is still opaque. At 87 frames, 0.45 s of its
  // 1.25 s fade have passed.
  world.RunFrames(57);  // 0.95 s
  EXPECT_FLOAT_EQ(splash->m_SplashBackground->color.a, 1.f);
  world.RunFrames(30);  // 1.45 s
  EXPECT_LT(splash->m_SplashBackground->color.a, 1.f);
  world.RunFrames(60);  // 2.45 s: the background is gone after 1 + 1.25 s
  EXPECT_FLOAT_EQ(splash->m_SplashBackground->color.a, 0.f);
  // The finished mark keeps its place in the timeline, so the splash ends with it.
  world.RunFrames(60);  // 3.45 s
  EXPECT_TRUE(splash->IsFinished);
  EXPECT_EQ(probe.events, (std::vector<std::string>{"start", "finished"}));
}

TEST(SplashScreenManager, AResetThatCutsItShortStillEndsItFinished) {
  SdkTestWorld world;
  SplashProbe probe;
  SplashScreenManager* splash = BuildSplash(world, true, true, probe, true);
  world.RunFrames(60);  // 1 s: the logo has not begun to fade
  GameManagerBase::Instance().ResetGame();
  // No frame runs between the reset and these checks, so the reset itself must raise the event,
  // hide the canvas and set the flag.
  EXPECT_EQ(probe.events, (std::vector<std::string>{"start", "finished"}));
  EXPECT_FALSE(splash->m_SplashCanvas->GetGameObject().ActiveSelf());
  EXPECT_TRUE(splash->IsFinished);
}

TEST(SplashScreenManager, SwitchedOffItRunsNothing) {
  SdkTestWorld world;
  SplashProbe probe;
  SplashScreenManager* splash = BuildSplash(world, false, true, probe);
  // 5 s, longer than the whole timeline of a splash that does run.
  world.RunFrames(300);
  EXPECT_TRUE(probe.events.empty());
  // The flag stays false with the splash off, so false alone does not mean that a splash is in
  // progress.
  EXPECT_FALSE(splash->IsFinished);
  EXPECT_FLOAT_EQ(splash->m_SplashLogo->color.a, 1.f);
}

}  // namespace
}  // namespace BrindleSDKSlim
