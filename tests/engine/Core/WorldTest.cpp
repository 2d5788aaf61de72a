/*
 * Drives worlds by hand-moved clocks and checks how a frame spends its time: how many fixed steps
 * run, what the time readings say inside and outside a step, in which order systems, components
 * and coroutines are called, and which world is current. The probes only record: one component
 * counts its steps, while a system and a component append to one shared log. Tests built on
 * TestWorld pass the frame length in seconds, and those built on World directly move a
 * ManualClock. A log is declared before its world, because the world's teardown still writes to
 * it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/EngineTestWorld.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class FixedProbe : public Component {
 public:
  void FixedUpdate() override {
    ++steps;
    // Read during the step, because the same call gives the whole frame's delta once the frame is
    // over.
    deltaSeen = Time::DeltaTime();
  }
  int steps = 0;
  float deltaSeen = 0.f;
};

TEST(World, FixedStepsFollowScaledTimeUpToTheCap) {
  struct Case {
    float scale;
    double frameSeconds;
    int frames;
    int expectedSteps;
  };
  // A step is 0.02 s, so the first row's 60 frames make 1 / 0.02 = 50 steps. The cap of 0.3333 s
  // holds 16 whole steps (0.32 s). Three capped frames give 3 x 16 = 48, not 49, so the part of a
  // step left under the cap is not carried over either. In the last row 0.1 s x 4 = 0.4 s would be
  // 20 steps without the cap.
  const Case cases[] = {
      {1.f, 1.0 / 60.0, 60, 50},  // 1 s of game time
      {2.f, 1.0 / 60.0, 60, 100}, {0.5f, 1.0 / 60.0, 60, 25},
      {0.f, 1.0 / 60.0, 60, 0},   {1.f, 1.0, 1, 16},  // a long frame: 0.3333 s of steps, the rest dropped
      {1.f, 1.0, 3, 48},                              // dropped time is not caught up later
      {4.f, 0.1, 1, 16},                              // the cap applies to scaled time
  };
  for (const Case& c : cases) {
    // A new world for each row, so that neither time left over nor the scale of one row reaches
    // the next.
    TestWorld w;
    w.time().timeScale = c.scale;
    auto* probe = w.scene().CreateGameObject("Probe")->AddComponent<FixedProbe>();
    w.Frames(c.frames, c.frameSeconds);
    EXPECT_EQ(probe->steps, c.expectedSteps)
        << "scale " << c.scale << ", " << c.frames << " frames of " << c.frameSeconds << " s";
  }
}

TEST(World, DeltaTimeReadsAsTheFixedStepInsideFixedUpdate) {
  TestWorld w;
  w.time().timeScale = 2.f;
  auto* probe = w.scene().CreateGameObject("Probe")->AddComponent<FixedProbe>();
  w.Frame(0.05);
  // The step length does not follow the scale, but the frame's delta does: 0.05 s x 2 = 0.1 s once
  // the frame has ended.
  EXPECT_FLOAT_EQ(probe->deltaSeen, 0.02f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.05f);
  EXPECT_NEAR(Time::TimeSinceStart(), 0.1, 1e-6);
  EXPECT_NEAR(Time::UnscaledTimeSinceStart(), 0.05, 1e-6);
  EXPECT_EQ(Time::FrameCount(), 1);
}

TEST(World, FirstFrameIsMeasuredFromConstruction) {
  auto clock = std::make_unique<ManualClock>();
  // A start far from zero tells the two readings apart: measured from zero the first frame would
  // come to 100.25 s, not 0.25 s.
  clock->Set(100.0);
  // Taken before the move, which leaves the pointer null. It stays usable only as long as the
  // world keeps its clock.
  ManualClock& raw = *clock;
  World world(std::move(clock));
  raw.Advance(0.25);
  world.RunFrame();
  EXPECT_FLOAT_EQ(world.GetTime().unscaledDeltaTime, 0.25f);
}

TEST(World, CurrentIsTheNewestLiveWorld) {
  World outer(std::make_unique<ManualClock>());
  EXPECT_EQ(&World::Current(), &outer);
  {
    auto inner = std::make_unique<World>(std::make_unique<ManualClock>());
    auto third = std::make_unique<World>(std::make_unique<ManualClock>());
    EXPECT_EQ(&World::Current(), third.get());
    inner.reset();  // out of order
    EXPECT_EQ(&World::Current(), third.get());
    // The static setter acts on the current world, which is the third one. The last check of this
    // test shows that the outer world kept its own scale of 1.
    Time::SetTimeScale(-3.f);
    EXPECT_EQ(third->GetTime().timeScale, 0.f) << "negative scales clamp to 0";
    third.reset();
  }
  EXPECT_EQ(&World::Current(), &outer);
  EXPECT_EQ(outer.GetTime().timeScale, 1.f);
}

// Logs each frame phase it sees, and the scene's teardown relative to its own.
class PhaseSystem : public WorldSystem {
 public:
  // Holds a reference, and the destructor writes through it, so the log must outlive the world
  // that owns this system.
  explicit PhaseSystem(CallLog& i_Log) : m_Log(i_Log) {}
  ~PhaseSystem() override { m_Log.push_back("system:destroyed"); }
  void BeginFrame(World&) override { m_Log.push_back("BeginFrame"); }
  void AfterFixedUpdate(World&) override { m_Log.push_back("AfterFixedUpdate"); }
  void Render(World&) override { m_Log.push_back("Render"); }
  void EndFrame(World&) override { m_Log.push_back("EndFrame"); }
  void OnApplicationPause(World&, bool) override { m_Log.push_back("system:Pause"); }
  void OnApplicationQuit(World&) override { m_Log.push_back("system:Quit"); }

 private:
  CallLog& m_Log;
};

// Logs its passes and those of two routines: one on fixed steps, one on frames.
class PhaseComponent : public Component {
 public:
  explicit PhaseComponent(CallLog& i_Log) : m_Log(i_Log) {}
  // Both routines wait before they first log, so starting them adds no entry.
  void Start() override {
    StartCoroutine(Loop(true));
    StartCoroutine(Loop(false));
  }
  void FixedUpdate() override { m_Log.push_back("FixedUpdate"); }
  void Update() override { m_Log.push_back("Update"); }
  void LateUpdate() override { m_Log.push_back("LateUpdate"); }
  void OnDisable() override { m_Log.push_back("OnDisable"); }
  void OnDestroy() override {
    m_Log.push_back("OnDestroy");
    World::Current().GetScene().Find("Phases");  // the world's scene is still reachable
  }

 private:
  // Never finishes by itself: it is dropped with its component. Each turn suspends first and logs
  // after it is resumed, so an entry marks the moment of resuming.
  Coroutine Loop(bool i_Fixed) {
    for (;;) {
      if (i_Fixed) {
        co_await WaitForFixedUpdate{};
        m_Log.push_back("fixed routine");
      } else {
        co_await WaitForNextFrame{};
        m_Log.push_back("frame routine");
      }
    }
  }
  CallLog& m_Log;
};

TEST(World, FrameRunsItsPhasesInOrder) {
  CallLog log;
  TestWorld w;
  w.world.AddSystem(std::make_unique<PhaseSystem>(log));
  GameObject* object = w.scene().CreateGameObject("Phases");
  object->AddComponent<PhaseComponent>(log);
  EXPECT_NE(w.world.GetSystem<PhaseSystem>(), nullptr);
  // This first frame lets Start run and brings both routines to a wait. Its entries are cleared so
  // that the next frame shows the settled order.
  w.Frame(0.02);
  log.clear();

  // Destroying only marks the object here: it still gets all its passes in the coming frame and is
  // torn down between Render and EndFrame. A frame of 0.02 s holds exactly one fixed step, so each
  // phase appears once.
  w.scene().Destroy(object);
  w.Frame(0.02);
  EXPECT_THAT(log,
              ElementsAre("BeginFrame", "FixedUpdate", "AfterFixedUpdate", "fixed routine", "Update",
                          "frame routine", "LateUpdate", "Render", "OnDisable", "OnDestroy", "EndFrame"));
}

TEST(World, AppEventsReachSystemsAndTeardownEndsTheSceneBeforeTheSystems) {
  CallLog log;
  {
    TestWorld w;
    w.world.AddSystem(std::make_unique<PhaseSystem>(log));
    w.scene().CreateGameObject("Phases")->AddComponent<PhaseComponent>(log);
    w.world.SetApplicationPaused(true);
    w.world.Quit();
    // Asking twice must still tell the systems once.
    w.world.Quit();
    EXPECT_THAT(log, ElementsAre("system:Pause", "system:Quit"));
    log.clear();
  }
  // Read after the world has gone. No frame ever ran, yet the component is still disabled and
  // destroyed, and before the system is.
  EXPECT_THAT(log, ElementsAre("OnDisable", "OnDestroy", "system:destroyed"));
}

}  // namespace
}  // namespace Engine::Testing
