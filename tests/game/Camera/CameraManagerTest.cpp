/*
 * Checks where the camera rig goes, how fast it gets there, and what zooming and impacts change.
 * CameraRound sets up a running round with two darts that a test places by height; the camera is
 * then either snapped with ResetCamera or stepped frame by frame, and the rig's height is read
 * back. The camera manager, the game manager and the config are reached through their singletons,
 * so each test first builds the world they belong to and only then changes settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/Camera.h"
#include "engine/Tween/Tweens.h"
#include "game/Camera/CameraManager.h"
#include "game/Config/GameConfig.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/BoardEvents.h"
#include "game/Input/IdleClickManager.h"
#include "tests/support/ControlWorld.h"

namespace Popfall::Testing {
namespace {

// A round in progress with two darts held still where a test puts them.
class CameraRound {
 public:
  explicit CameraRound(float i_MinimumHeight = -100.f) : m_World(LevelWithMinimum(i_MinimumHeight)) {
    m_World.Start();
    // The tap speed-up would reset any time scale a test sets.
    m_World.Game().Scene().FindObjectOfType<IdleClickManager>()->SetEnabled(false);
    // Start places one dart and this adds the other; PlaceDarts indexes both with at(), which
    // throws if one is absent.
    m_World.Board().AddDart(1);
    m_World.RunFrames(2);
    GameManager::Instance().StartGame();
    GameManager::Instance().StartRound();
    // Clears the tweens begun while starting up, so that none keeps moving things after a test has
    // placed them.
    Engine::Tweens::KillAll();
    for (const auto& dart : m_World.Board().Darts()) dart->TogglePhysics(true);
  }

  static ControlLevel LevelWithMinimum(float i_MinimumHeight) {
    ControlLevel level;
    level.cameraMinimumHeight = i_MinimumHeight;
    return level;
  }

  // Only the heights vary; the fixed x of -1 and 1 keeps the darts apart when both are at the same
  // height.
  void PlaceDarts(float i_First, float i_Second) {
    const auto& darts = m_World.Board().Darts();
    darts.at(0)->GetTransform().SetPosition({-1.f, i_First, 0.f});
    darts.at(1)->GetTransform().SetPosition({1.f, i_Second, 0.f});
  }
  float RigHeight() { return CameraManager::Instance().GetTransform().Position().y; }

  ControlWorld m_World;
};

TEST(CameraManagerTest, TargetsTheLowestDartOrTheCentreAboveTheMinimumHeight) {
  struct Case {
    float first, second;
    bool followCentre;
    float minimum;
    float expected;
  };
  // The target sits 3 below the followed point. The lowest dart at -20 gives -23; the centre of
  // -10 and -20 is -15 and gives -18; the lowest at -60 would give -63 but is held at the minimum
  // of -50.
  const Case cases[] = {
      {-10.f, -20.f, false, -100.f, -23.f},
      {-10.f, -20.f, true, -100.f, -18.f},
      {-60.f, -30.f, false, -50.f, -50.f},
  };
  for (const Case& c : cases) {
    CameraRound round(c.minimum);
    GameConfig::Instance().Camera.FollowDartCenter = c.followCentre;
    round.PlaceDarts(c.first, c.second);
    CameraManager::Instance().ResetCamera();
    EXPECT_FLOAT_EQ(round.RigHeight(), c.expected)
        << c.first << ", " << c.second << ", centre " << c.followCentre;
    EXPECT_FLOAT_EQ(CameraManager::Instance().TargetPosition().y, c.expected);
  }
}

TEST(CameraManagerTest, ALevelLoadFramesTheGridAtOnce) {
  // The first balloon well below the origin sets the grid, and so its framing, far from the rig.
  ControlLevel level;
  level.balloons = {{Engine::Vector3{0.f, -30.f, 0.f}, 1.f}};
  ControlWorld world(level);
  world.Start();
  const CameraManager& camera = CameraManager::Instance();
  const float framing =
      camera.GetMergeGridBottom().y - GameConfig::Instance().Camera.MergeMenuCameraHeightOffset;
  EXPECT_FLOAT_EQ(camera.TargetPosition().y, framing);
  // Neither ResetCamera nor a frame has run since Start, so the load itself must have moved the
  // rig.
  EXPECT_FLOAT_EQ(camera.GetTransform().Position().y, framing) << "no glide in from where the rig was built";
}

TEST(CameraManagerTest, DownwardOnlyHoldsWithinARoundAndTheMergePhaseFramesTheGridAgain) {
  CameraRound round;
  GameConfig::Instance().Camera.AllowOnlyDownwardMovement = true;
  // Both darts share one height, so the lowest dart and the centre are the same point, and the
  // reset moves the rig without smoothing.
  const auto heightWithDartsAt = [&round](float i_Height) {
    round.PlaceDarts(i_Height, i_Height);
    CameraManager::Instance().ResetCamera();
    return round.RigHeight();
  };
  EXPECT_FLOAT_EQ(heightWithDartsAt(-20.f), -23.f);
  // Following the darts up to -5 would have put the rig at -8.
  EXPECT_FLOAT_EQ(heightWithDartsAt(-5.f), -23.f) << "a dart bouncing up is not followed";

  GameManager::Instance().StartMergeMenu();
  CameraManager::Instance().ResetCamera();
  const float framing = CameraManager::Instance().GetMergeGridBottom().y -
                        GameConfig::Instance().Camera.MergeMenuCameraHeightOffset;
  EXPECT_FLOAT_EQ(round.RigHeight(), framing);

  // The next round starts from the grid's framing: the launch upwards is not followed.
  GameManager::Instance().StartRound();
  // Darts 10 above the framing would ask for a rig 7 above it. The rig stays, which also shows
  // that the -23 of the previous round is no longer the limit.
  EXPECT_FLOAT_EQ(heightWithDartsAt(framing + 10.f), framing);
  EXPECT_FLOAT_EQ(heightWithDartsAt(-20.f), -23.f);
}

TEST(CameraManagerTest, SmoothingFollowsRealTimeNotTheTimeScale) {
  std::vector<float> steps;
  // Each scale gets a fresh round, so both steps start from the same state.
  for (float scale : {1.f, 2.f}) {
    CameraRound round;
    round.PlaceDarts(-30.f, -30.f);
    CameraManager::Instance().ResetCamera();
    // After the reset the rig is at -33 and its target is now -43, so both runs measure one
    // frame's step across the same gap of 10. Smoothing by game time would make the step at double
    // speed larger.
    round.PlaceDarts(-40.f, -40.f);
    Engine::Time::SetTimeScale(scale);
    const float before = round.RigHeight();
    round.m_World.RunFrames(1);
    steps.push_back(before - round.RigHeight());
  }
  ASSERT_GT(steps[0], 0.f);
  EXPECT_FLOAT_EQ(steps[0], steps[1]);
}

TEST(CameraManagerTest, FastFollowEndsAtTheTargetOrAfterTenRealSeconds) {
  {
    SCOPED_TRACE("a still target");
    CameraRound round;
    // Read after the round is built, so that it is the rate this world runs with.
    const float fastRate = GameConfig::Instance().Camera.CameraFastLerpAmount;
    round.PlaceDarts(-30.f, -30.f);
    CameraManager::Instance().ResetCamera();
    round.PlaceDarts(-40.f, -40.f);
    CameraManager::Instance().FastReset();
    round.m_World.RunFrames(1);
    // The rig starts at -33 with a gap of 10 to the target at -43, and one frame is 1/60 of a
    // second. A rate of 6, for example, would close 10 * 6 / 60 = 1 and leave the rig at -34.
    EXPECT_NEAR(round.RigHeight(), -33.f - 10.f * fastRate / 60.f, 1e-3f)
        << "the fast rate closes its share of the gap";
    EXPECT_TRUE(CameraManager::Instance().IsFastResetMode());
    round.m_World.RunFrames(60);
    EXPECT_FALSE(CameraManager::Instance().IsFastResetMode());
  }
  {
    SCOPED_TRACE("a target always ahead, at double speed");
    // The darts fall 606 * 0.25 = 151.5 to -181.5. With the default minimum of -100 the target
    // would stop there and the rig could catch up, ending the mode for the wrong reason.
    CameraRound round(-1000.f);
    Engine::Time::SetTimeScale(2.f);
    CameraManager::Instance().FastReset();
    float height = -30.f;
    const auto fall = [&](int i_Frames) {
      for (int i = 0; i < i_Frames; ++i) {
        height -= 0.25f;
        round.PlaceDarts(height, height);
        round.m_World.RunFrames(1);
      }
    };
    // 594 frames are 9.9 real seconds and the next 12 bring it to 10.1, on either side of the
    // limit. Counted in game time at double speed, the limit would have come after about 300
    // frames.
    fall(594);
    EXPECT_TRUE(CameraManager::Instance().IsFastResetMode());
    fall(12);
    EXPECT_FALSE(CameraManager::Instance().IsFastResetMode());
  }
}

TEST(CameraManagerTest, PinchZoomWaitsForTheGameToStart) {
  ControlWorld world;
  GameConfig::Instance().Camera.ZoomType = static_cast<std::uint8_t>(eCameraZoomType::Perspective);
  world.Start();
  Engine::Camera* camera = CameraManager::Instance().MainCamera();
  ASSERT_NE(camera, nullptr);
  const float fov = camera->fieldOfView;
  ASSERT_EQ(GameManager::Instance().GameState, BrindleSDKSlim::eGameState::Idle);
  InputManager::OnTouchZoomDelta.Raise(0.5f);
  EXPECT_EQ(camera->fieldOfView, fov);

  GameManager::Instance().StartGame();
  InputManager::OnTouchZoomDelta.Raise(0.5f);
  EXPECT_FLOAT_EQ(camera->fieldOfView,
                  fov + 0.5f * GameConfig::Instance().Camera.ZoomPerspective.Sensitivity);
  // A delta this large runs past the allowed range, so the field of view must stop exactly at the
  // upper limit.
  InputManager::OnTouchZoomDelta.Raise(100.f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, GameConfig::Instance().Camera.ZoomPerspective.Limits.y);
}

// The three lists grow together, one entry per frame, so whole runs can be compared with exact
// equality.
struct ShakeTrace {
  std::vector<float> rig;                    // the rig's height, frame by frame
  std::vector<Engine::Vector3> cameraLocal;  // the camera's place on the rig
  std::vector<Engine::Vector2> drawOffset;   // where the picture is drawn from
};

// Runs the same scene with or without an impact; nullopt gives the calm run to compare with. The
// darts are placed without a ResetCamera, so the rig is left to its normal smoothing. The impact
// is raised just before the first recorded frame, so the trace holds the shake from its start.
ShakeTrace FollowWithImpact(std::optional<float> i_Impact, int i_Frames) {
  CameraRound round;
  round.PlaceDarts(-10.f, -20.f);
  round.m_World.RunFrames(5);
  if (i_Impact) BoardEvents::OnImpact.Raise(*i_Impact);
  ShakeTrace trace;
  const Engine::Camera& camera = *CameraManager::Instance().MainCamera();
  for (int i = 0; i < i_Frames; ++i) {
    round.m_World.RunFrames(1);
    trace.rig.push_back(round.RigHeight());
    trace.cameraLocal.push_back(camera.GetTransform().LocalPosition());
    trace.drawOffset.push_back(camera.DrawOffset());
  }
  return trace;
}

TEST(CameraManagerTest, AnImpactShakesThePictureNotTheCameraTheSameWayEveryTimeAndSettlesBack) {
  CameraVariablesEditor config;
  {
    CameraRound shipped;  // the shipped tuning
    // Copied by value, because the world is torn down at the end of this block and the runs below
    // build their own.
    config = GameConfig::Instance().Camera;
  }
  ASSERT_GT(config.ShakeAmplitude, 0.f);
  // Five frames more than the shake lasts, so that the last entry is taken after it has ended. A
  // shake of 0.5 seconds would give 30 + 5 = 35 frames.
  const int frames = static_cast<int>(config.ShakeSeconds * 60.f) + 5;
  const ShakeTrace calm = FollowWithImpact(std::nullopt, frames);
  const ShakeTrace shaken = FollowWithImpact(1.f, frames);
  const ShakeTrace again = FollowWithImpact(1.f, frames);
  EXPECT_EQ(shaken.rig, calm.rig) << "the follow is untouched";
  EXPECT_EQ(shaken.cameraLocal, calm.cameraLocal) << "what the camera sees is untouched";
  EXPECT_EQ(shaken.drawOffset, again.drawOffset) << "deterministic";
  float largest = 0.f;
  for (const Engine::Vector2& offset : shaken.drawOffset)
    largest = std::max(largest, std::max(std::abs(offset.x), std::abs(offset.y)));
  // The amplitude bounds each axis on its own, not the length of the offset. The lower bound makes
  // sure that a clearly visible shake took place, since a trace of zeros would pass the other
  // checks.
  EXPECT_GT(largest, 0.3f * config.ShakeAmplitude);
  EXPECT_LE(largest, config.ShakeAmplitude);
  EXPECT_EQ(shaken.drawOffset.back(), Engine::Vector2(0.f)) << "back exactly at rest";
}

}  // namespace
}  // namespace Popfall::Testing
