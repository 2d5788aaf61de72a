/*
 * Plays scripted pointer input, key taps or direct calls into a running game world and checks what
 * comes out: drag events, taps, zoom, time scale changes and dart purchases. Pointer actions are
 * queued first and play out while frames run, so expectations on them come after RunFrames. The
 * game's managers are singletons, so each test that reads them builds its own ControlWorld and
 * calls Start before doing so. Distances are given in pixels on the pointer side and come back in
 * inches, converted with the screen's DPI.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Core/Time.h"
#include "engine/Physics/Layers.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/Economy/EconomyHandler.h"
#include "game/GameFlow/GameManager.h"
#include "game/Input/IdleClickManager.h"
#include "game/Input/ScreenData.h"
#include "game/Input/TapHandler.h"
#include "game/Input/TimeScaleHandler.h"
#include "game/Storage/StorageManager.h"
#include "game/Screens/MenuManager.h"
#include "tests/support/ControlWorld.h"

namespace Popfall::Testing {
namespace {

// Records what InputManager raises while the recorder lives. The callbacks capture this, so a
// recorder must stay where it was built and must not be copied. Tests create it after Start and
// read it once the frames have run.
struct DragRecorder {
  std::vector<Engine::Vector2> drags;
  std::vector<Engine::Vector2> deltas;
  int downs = 0;
  int ups = 0;
  // Declared last, so it is destroyed first, before the vectors and counters its callbacks write
  // to.
  Engine::SubscriptionSet subscriptions;

  DragRecorder() {
    subscriptions.Add(InputManager::OnDrag, [this](Engine::Vector2 i_Drag) { drags.push_back(i_Drag); });
    subscriptions.Add(InputManager::OnDragDelta,
                      [this](Engine::Vector2 i_Delta) { deltas.push_back(i_Delta); });
    subscriptions.Add(InputManager::OnInputDown, [this](Engine::Vector2) { ++downs; });
    subscriptions.Add(InputManager::OnInputUp, [this] { ++ups; });
  }
};

// Zero, NaN, negative and infinite values are all replaced by 320, while a usable 160 is kept. For
// the 640 by 960 screen, 320 gives 2 by 3 inches and a height of 7.62 cm; 160 gives 4 by 6 inches
// and 15.24 cm.
TEST(ScreenDataTest, UnusableDpiFallsBackTo320) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float dpi;
    float expected;
  };
  for (const Case& c :
       {Case{0.f, 320.f}, Case{nan, 320.f}, Case{-96.f, 320.f}, Case{inf, 320.f}, Case{160.f, 160.f}}) {
    ScreenData data;
    data.Refresh({640, 960}, c.dpi, c.dpi);
    EXPECT_EQ(data.FinalDPI, c.expected) << "dpi " << c.dpi;
    EXPECT_FLOAT_EQ(data.m_ScreenSizeInch.x, 640.f / c.expected);
    EXPECT_FLOAT_EQ(data.m_ScreenSizeCm.y, 960.f / c.expected * 2.54f);
  }
}

// Has two parts that share one recorder: a still press, which must raise down and up but no drag,
// and then a press that moves. The empty lists at the end of the first part matter to the second,
// which sums all recorded deltas.
TEST(InputManagerTest, PressWithoutMovementRaisesNoDragAndMovementIsInInches) {
  ControlWorld world;
  world.Start();
  DragRecorder recorder;

  world.Pointer().Press({270.f, 480.f});
  world.Pointer().Wait(5);
  world.Pointer().Release();
  world.RunFrames(8);
  EXPECT_EQ(recorder.downs, 1);
  EXPECT_EQ(recorder.ups, 1);
  EXPECT_TRUE(recorder.drags.empty());
  EXPECT_TRUE(recorder.deltas.empty());

  // 64 pixels at the fallback 320 DPI are 0.2 inch.
  world.Pointer().Press({270.f, 480.f});
  // Gives the press frames of its own at the starting point, so the drag is measured from x = 270
  // and not from the place the pointer moves to.
  world.Pointer().Wait(2);
  world.Pointer().MoveTo({334.f, 480.f});
  world.Pointer().Wait(5);
  world.RunFrames(10);
  ASSERT_FALSE(recorder.drags.empty());
  EXPECT_NEAR(recorder.drags.back().x, 0.2f, 1e-4f);
  EXPECT_NEAR(recorder.drags.back().y, 0.f, 1e-6f);
  float summed = 0.f;
  // OnDrag carries the whole way since the press and OnDragDelta the steps, so the steps must add
  // up to the last drag.
  for (Engine::Vector2 delta : recorder.deltas) summed += delta.x;
  EXPECT_NEAR(summed, 0.2f, 1e-4f);
  EXPECT_TRUE(InputManager::Instance().IsInputDown());

  world.Pointer().Release();
  world.RunFrames(2);
  EXPECT_FALSE(InputManager::Instance().IsInputDown());
  // The drag is reset by the release; a stale value would look like a movement to code that polls
  // it.
  EXPECT_EQ(InputManager::Instance().Drag(), Engine::Vector2(0.f));
}

TEST(InputManagerTest, UiDrawnAboveThePanelTakesItsTouchesFirst) {
  ControlWorld world;
  world.Start();
  Engine::Scene& scene = world.Game().Scene();
  Engine::GameObject* canvasObject = scene.CreateGameObject("Buttons");
  canvasObject->AddComponent<Engine::RectTransform>();
  canvasObject->AddComponent<Engine::Canvas>()->sortingOrder = 100;  // above the HUD and its input area
  Engine::GameObject* buttonObject = scene.CreateGameObject("Button", canvasObject);
  auto* rect = buttonObject->AddComponent<Engine::RectTransform>();
  // Anchors and pivot at zero put the button at the canvas origin, from where it spans 200 by 100.
  // The tap at (50, 50) therefore hits it and the one at (270, 600) misses it.
  rect->SetAnchors(Engine::Vector2{0.f}, Engine::Vector2{0.f});
  rect->SetPivot(Engine::Vector2{0.f});
  rect->SetSizeDelta({200.f, 100.f});
  buttonObject->AddComponent<Engine::Image>();
  auto* button = buttonObject->AddComponent<Engine::Button>();
  int clicks = 0;
  button->onClick.Add([&clicks] { ++clicks; });
  DragRecorder recorder;

  world.Pointer().Tap({50.f, 50.f});
  world.RunFrames(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(recorder.downs, 0);

  // The button's tap left both counters at zero, so exactly one down and one up must come from
  // this tap.
  world.Pointer().Tap({270.f, 600.f});
  world.RunFrames(3);
  EXPECT_EQ(recorder.downs, 1);
  EXPECT_EQ(recorder.ups, 1);
}

// The speed-up needs taps that go on for more than one second: the tap at 1.0 s still finds scale
// 1, and the one at 1.2 s sets 2. A second without taps brings the scale back to 1.
TEST(IdleClickManagerTest, FastTapsSpeedUpAfterTheFirstSecondAndAPauseRestores) {
  ControlWorld world;
  world.Start();
  ASSERT_NE(world.Game().Scene().FindObjectOfType<IdleClickManager>(), nullptr);
  const double start = Engine::Time::TimeSinceStart();
  std::vector<float> scales;
  // Taps every 0.2 s of game time from t = 0 (12 frames at time scale 1).
  for (int tap = 0; tap <= 6; ++tap) {
    // Calls the manager directly instead of using the pointer, so the taps are exactly 12 frames
    // apart. The scale is read with no frame in between, which means the tap itself has to change
    // it.
    InputManager::Instance().InputDown();
    InputManager::Instance().InputUp();
    scales.push_back(Engine::Time::TimeScale());
    if (tap < 6) world.RunFrames(12);
  }
  EXPECT_NEAR(Engine::Time::TimeSinceStart() - start, 1.2, 1e-3);
  for (int tap = 0; tap <= 5; ++tap) EXPECT_EQ(scales[static_cast<std::size_t>(tap)], 1.f) << "tap " << tap;
  EXPECT_EQ(scales[6], 2.f);

  world.RunFrames(20);  // 0.67 s of game time at double speed: still within the second
  EXPECT_EQ(Engine::Time::TimeScale(), 2.f);
  // Now 32 frames have passed since the last tap, about 1.07 s at double speed, which is just over
  // the second.
  world.RunFrames(12);
  EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
}

// Every case presses the same point, so only the listed conditions differ. At 60 frames a second
// the holds last 0.1 s, 0.5 s and, for the double speed case, 0.2 s of real time, although 0.4 s
// of game time pass there.
TEST(TapHandlerTest, AShortPressInRealTimeNotOverAPreventingObjectIsATap) {
  struct Case {
    const char* name;
    int heldFrames;
    float timeScale;
    bool overBlocker;
    bool enabled;
    bool taps;
  };
  const Case cases[] = {
      {"a short press", 6, 1.f, false, true, true},
      {"a long press", 30, 1.f, false, true, false},
      {"a short press at double speed", 12, 2.f, false, true, true},
      {"over an object of the prevent-tap layers", 6, 1.f, true, true, false},
      {"with the handler off", 6, 1.f, false, false, false},
  };
  const Engine::Vector3 blockerAt{0.f, -6.f, 0.f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ControlWorld world;
    world.Start();
    Engine::Scene& scene = world.Game().Scene();
    scene.FindObjectOfType<IdleClickManager>()->SetEnabled(false);  // keeps the time scale
    auto* tap = scene.FindObjectOfType<TapHandler>();
    ASSERT_NE(tap, nullptr);
    const int blockerLayer = Engine::LayerMask::NameToLayer("Bomb");
    // A layer is an index while the mask holds one bit per layer, hence the shift.
    tap->m_PreventTapMask = 1u << blockerLayer;
    tap->SetEnabled(c.enabled);
    if (c.overBlocker) {
      Engine::GameObject* blocker = scene.CreateGameObject("Blocker");
      blocker->SetLayer(blockerLayer);
      blocker->GetTransform().SetPosition(blockerAt);
      blocker->AddComponent<Engine::BoxCollider>()->SetSize({2.f, 2.f, 2.f});
    }
    // The press point is computed from the world position before the frames run, so the camera
    // must not move in the meantime.
    CameraManager::Instance().SetCameraLock(true);
    MenuManager::Instance().CloseMenuScreen(MenuManager::k_Welcome, false);  // its buttons would take the press
    world.RunFrames(1);
    Engine::Time::SetTimeScale(c.timeScale);
    int taps = 0;
    Engine::SubscriptionSet subscriptions;
    subscriptions.Add(TapHandler::OnTap, [&taps] { ++taps; });

    world.Pointer().Press(ControlWorld::ScreenOf(blockerAt));
    world.Pointer().Wait(c.heldFrames);
    world.Pointer().Release();
    // Four frames beyond the hold leave room for the press and the release to be processed.
    world.RunFrames(c.heldFrames + 4);
    EXPECT_EQ(taps, c.taps ? 1 : 0);
  }
}

TEST(TimeScaleHandlerTest, ClosesAShareOfTheGapEveryFrame) {
  ControlWorld world;
  world.Start();
  auto* handler = world.Game().Scene().CreateGameObject("TimeScale")->AddComponent<TimeScaleHandler>();
  EXPECT_EQ(handler->TargetTimeScale(), 1.f);
  // Without the immediate flag only the target changes; the scale moves towards it as frames run.
  // The gap is 2, so a share of 0.1, for example, would give 1.2 after one frame.
  handler->SetScale(3.f, false);
  world.RunFrames(1);
  const float change = GameConfig::Instance().GamePlay.TimeScaleChange;
  EXPECT_NEAR(Engine::Time::TimeScale(), 1.f + 2.f * change, 1e-5f);
  // With the flag set the scale jumps at once, so no frame is run before the check.
  handler->SetScale(0.5f, true);
  EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
}

TEST(InputManagerTest, PinchZoomsOnlyWhileTheSameTwoFingersStayDown) {
  ControlWorld world;  // loads the shipped configuration
  // Set after the world's constructor, whose loading would overwrite it, and before Start.
  GameConfig::Instance().Input.CalculateMultiTouch = true;
  world.Start();
  std::vector<float> zooms;
  Engine::SubscriptionSet subscriptions;
  subscriptions.Add(InputManager::OnTouchZoom, [&zooms](float i_Zoom) { zooms.push_back(i_Zoom); });
  Engine::VirtualPointer& first = world.Pointer();
  Engine::VirtualPointer& second = world.Game().Input().GetVirtualPointer(1);

  first.Press({200.f, 480.f});
  second.Press({300.f, 480.f});
  world.RunFrames(2);
  second.MoveTo({364.f, 480.f});  // 0.2 inch further apart
  world.RunFrames(2);
  // The fingers go from 100 to 164 pixels apart, and 64 / 320 is 0.2 inch. There is exactly one
  // event because frames without a change in distance raise none.
  ASSERT_EQ(zooms.size(), 1u);
  EXPECT_NEAR(zooms.back(), 0.2f, 1e-4f);
  EXPECT_NEAR(InputManager::Instance().TouchZoom(), 0.2f, 1e-4f);

  // Lifting one finger ends the pinch: the zoom reads zero again, and the finger left down raises
  // no further event.
  second.Release();
  world.RunFrames(3);
  EXPECT_EQ(InputManager::Instance().TouchZoom(), 0.f);
  EXPECT_EQ(zooms.size(), 1u);
}

TEST(ButtonKeysTest, SpaceStartsTheGameAndARound) {
  ControlWorld world;
  world.Start();
  GameManager& game = GameManager::Instance();
  ASSERT_TRUE(game.IsMergeMenu());
  ASSERT_EQ(game.GameState, BrindleSDKSlim::eGameState::Idle);
  int rounds = 0;
  Engine::SubscriptionSet subscriptions;
  subscriptions.Add(GameManager::OnRoundStarted, [&rounds] { ++rounds; });
  // A single key press both leaves the merge menu and starts the round.
  world.Game().TapKey(Engine::Key::Space);
  EXPECT_EQ(game.GameState, BrindleSDKSlim::eGameState::Playing);
  EXPECT_FALSE(game.IsMergeMenu());
  EXPECT_EQ(rounds, 1);
  world.Game().TapKey(Engine::Key::Return);  // a round is running: nothing to start
  EXPECT_EQ(rounds, 1);
}

TEST(ButtonKeysTest, DBuysADartIntoAFreeCellOnlyWhenAffordableAndInTheMergePhase) {
  ControlWorld world;
  world.Start();
  EconomyHandler& economy = EconomyHandler::Instance();
  StorageManager& storage = StorageManager::Instance();
  const std::size_t darts = world.Board().Darts().size();
  const int price = economy.NextDartPrice();
  // One coin short, the closest amount that must still be refused.
  storage.SetCoinsAmount(price - 1);
  economy.AddMoney(0);  // the buttons refresh on the economy's money change
  world.Game().TapKey(Engine::Key::D);
  EXPECT_EQ(world.Board().Darts().size(), darts) << "not affordable";
  EXPECT_EQ(storage.CoinsAmount(), price - 1);

  storage.SetCoinsAmount(price + 5);
  economy.AddMoney(0);
  world.Game().TapKey(Engine::Key::D);
  ASSERT_EQ(world.Board().Darts().size(), darts + 1);
  EXPECT_EQ(storage.CoinsAmount(), 5);
  // The bought dart is appended to the board's list, so the last entry is the new one.
  EXPECT_EQ(world.Board().Darts().back()->Level(), 1);
  EXPECT_GT(economy.NextDartPrice(), price);

  // Plenty of coins, so that the running round and not the money is what stops the purchase.
  storage.SetCoinsAmount(100000);
  economy.AddMoney(0);
  world.Game().TapKey(Engine::Key::Space);
  world.Game().TapKey(Engine::Key::D);
  EXPECT_EQ(world.Board().Darts().size(), darts + 1) << "no purchase during a round";
}

}  // namespace
}  // namespace Popfall::Testing
