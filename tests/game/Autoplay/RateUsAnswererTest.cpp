/*
 * Plays a small level with the autoplayer until its win brings up the rate-us popup, then steps
 * the world while the popup is answered and play moves on. One ControlWorld carries the whole run,
 * so each phase builds on the one before: the popup must be up before its frames are counted, and
 * gone before the completed level is waited for.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/Math/Random.h"
#include "game/Autoplay/Autoplayer.h"
#include "game/Autoplay/ProgressReporter.h"
#include "game/Autoplay/RateUsAnswerer.h"
#include "sdk/Config/GameSettings.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/Menus/RateUs/RateUsPopUp.h"
#include "tests/support/ControlWorld.h"

namespace Popfall::Testing {
namespace {

ControlLevel RateUsAnswererLevel() {
  ControlLevel level;
  // Columns -1, 0 and 1 give x = -2.5, 0 and 2.5.
  for (int column = -1; column <= 1; ++column) level.balloons.push_back({{column * 2.5f, -6.f, 0.f}, 1.f});
  level.chest = Engine::Vector3(0.f, -16.f, 0.f);
  level.cameraMinimumHeight = -24.f;
  return level;
}

// The popup at the end of the first level is answered Later through the pointer, and play goes on.
TEST(RateUsAnswererTest, TheAutoplayerAnswersLaterAndPlaysTheNextLevel) {
  Engine::Random::Seed(3);
  ControlWorld world(RateUsAnswererLevel());
  BrindleSDKSlim::GameSettings::Instance().RateUs.RateUsLevels = {1};
  world.Start(true);
  Engine::Scene& scene = world.Game().Scene();
  auto* reporter = scene.FindObjectOfType<ProgressReporter>();
  auto* answerer = scene.FindObjectOfType<RateUsAnswerer>();
  auto* popup = scene.FindObjectOfType<BrindleSDKSlim::RateUsPopUp>();
  std::ostringstream milestones;
  reporter->SetOutput(milestones);
  int shownFrames = 0;
  // The cap of 14400 frames, four minutes at 60 a second, turns a popup that never comes into a
  // failed assertion instead of an endless loop.
  for (int frame = 0; frame < 60 * 240 && !popup->IsShown(); ++frame) world.RunFrames(1);
  ASSERT_TRUE(popup->IsShown()) << "the popup comes with the first level's win";
  EXPECT_EQ(BrindleSDKSlim::GameManagerBase::Instance().GameState, BrindleSDKSlim::eGameState::Finished);
  while (popup->IsShown() && shownFrames < 60 * 10) {
    world.RunFrames(1);
    ++shownFrames;
  }
  EXPECT_FALSE(popup->IsShown());
  for (int frame = 0; frame < 60 * 60 && reporter->CompletedLevels() == 0; ++frame) world.RunFrames(1);
  EXPECT_EQ(reporter->CompletedLevels(), 1) << "the level-completed screen closes after the answer";
  EXPECT_GE(shownFrames, static_cast<int>(RateUsAnswerer::k_ReadSeconds * 2 * 60))
      << "read, star, read, answer";
  EXPECT_EQ(answerer->Answers(), 1);
  // The star index counts from zero, hence the + 1.
  EXPECT_EQ(popup->NumberOfStars(), RateUsAnswerer::k_StarIndex + 1);
  EXPECT_TRUE(BrindleSDKSlim::RateUsPopUp::IsAllowedToShow()) << "Later keeps the later levels";

  // The next level's purchases may bring an interstitial first.
  const int rounds = scene.FindObjectOfType<Autoplayer>()->RoundsStarted();
  world.Game().RunSeconds(30.0);
  EXPECT_GT(scene.FindObjectOfType<Autoplayer>()->RoundsStarted(), rounds);
}

}  // namespace
}  // namespace Popfall::Testing
