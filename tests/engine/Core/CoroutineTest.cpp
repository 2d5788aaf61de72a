/*
 * Checks when a routine runs, what resumes it and what ends it, in a TestWorld whose frames are
 * stepped by hand. Starting a routine runs it at once to its first wait; the later steps happen
 * inside Frame or Frames. The small coroutines report through references to the test's variables,
 * which therefore have to outlive them. Ends are covered from several sides: return, exception,
 * stopping from inside, deactivation, destruction and the end of the world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Core/internal/CoroutineScheduler.h"
#include "tests/support/EngineTestWorld.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// Empty: a component is needed only to own routines and start them.
class Host : public Component {};

// Notes the frame at each step of a routine.
struct Trace {
  std::vector<std::string> steps;
  // A step in frame 1 reads "child-end@1", so one list shows both order and timing.
  void Note(const std::string& i_Step) { steps.push_back(i_Step + "@" + std::to_string(Time::FrameCount())); }
};

Coroutine Child(Trace& io_Trace) {
  io_Trace.Note("child-begin");
  co_await WaitForNextFrame{};
  io_Trace.Note("child-end");
}

Coroutine Instant(Trace& io_Trace) {
  io_Trace.Note("instant");
  // Makes the function a coroutine although it waits for nothing.
  co_return;
}

Coroutine Parent(Trace& io_Trace) {
  io_Trace.Note("parent-begin");
  co_await Instant(io_Trace);
  co_await Child(io_Trace);
  io_Trace.Note("parent-after-child");
  co_await WaitForNextFrame{};
  io_Trace.Note("parent-end");
}

TEST(Coroutines, RunAtOnceToTheFirstWaitAndNestRoutines) {
  TestWorld w;
  Trace trace;
  Host* host = w.scene().CreateGameObject("Host")->AddComponent<Host>();
  CoroutineHandle handle = host->StartCoroutine(Parent(trace));
  // Awaiting Instant costs no frame: it ends within frame 0 and Child begins in the same frame.
  EXPECT_THAT(trace.steps, ElementsAre("parent-begin@0", "instant@0", "child-begin@0"));
  EXPECT_TRUE(handle.IsRunning());
  w.Frames(3);
  // When Child ends in frame 1 its parent goes on in that same frame; only the parent's own wait
  // takes it to frame 2. The third frame shows that nothing follows.
  EXPECT_THAT(trace.steps, ElementsAre("parent-begin@0", "instant@0", "child-begin@0", "child-end@1",
                                       "parent-after-child@1", "parent-end@2"));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(w.world.Coroutines().RunningCount(), 0u);
}

Coroutine WaitThenSet(double& o_At, bool i_Realtime, float i_Seconds) {
  if (i_Realtime)
    co_await WaitForSecondsRealtime{i_Seconds};
  else
    co_await WaitForSeconds{i_Seconds};
  // Real time in both branches, so that scaled waits can be compared: 1 s of game time at scale
  // 0.5 takes 2 s.
  o_At = Time::UnscaledTimeSinceStart();
}

// Frames of 1/60 s of real time; reports the real time at which a 1 s wait ended.
TEST(Coroutines, GameSecondWaitsFollowTheTimeScaleRealSecondWaitsDoNot) {
  struct Case {
    float scale;
    bool realtime;
    double expectedRealSeconds;
  };
  for (const Case& c : {Case{1.f, false, 1.0}, Case{0.5f, false, 2.0}, Case{2.f, false, 0.5},
                        Case{0.5f, true, 1.0}, Case{2.f, true, 1.0}, Case{0.f, true, 1.0}}) {
    // A new world for each case starts its time at zero again.
    TestWorld w;
    w.time().timeScale = c.scale;
    double endedAt = -1.0;
    w.scene().CreateGameObject("Host")->AddComponent<Host>()->StartCoroutine(
        WaitThenSet(endedAt, c.realtime, 1.f));
    // 3.3 s, enough for the longest wait of 2 s. A wait that never ended would leave -1.
    w.Frames(200);
    // A wait can end only on a frame, hence one frame of tolerance and a little for rounding.
    EXPECT_NEAR(endedAt, c.expectedRealSeconds, 1.0 / 60.0 + 1e-6)
        << "scale " << c.scale << (c.realtime ? " real-time" : " game-time");
  }
}

TEST(Coroutines, GameSecondWaitsStandStillAtTimeScaleZero) {
  TestWorld w;
  w.time().timeScale = 0.f;
  double endedAt = -1.0;
  w.scene().CreateGameObject("Host")->AddComponent<Host>()->StartCoroutine(WaitThenSet(endedAt, false, 0.1f));
  w.Frames(120);
  // 2 s of real time have passed, yet none of the 0.1 s of game time.
  EXPECT_EQ(endedAt, -1.0);
  w.time().timeScale = 1.f;
  w.Frames(10);
  // The ten frames at scale 1 give 0.17 s, so the wait ends at about 2.1 s of real time.
  EXPECT_GT(endedAt, 2.0);
}

// The count comes by reference, as the routine must read its current value after each wait; a copy
// would stay at 0.
Coroutine CountFixedSteps(int& o_Steps, int& o_FixedUpdatesSeen, const int& i_FixedUpdates) {
  for (;;) {
    co_await WaitForFixedUpdate{};
    ++o_Steps;
    o_FixedUpdatesSeen = i_FixedUpdates;
  }
}

class FixedCounter : public Component {
 public:
  void FixedUpdate() override { ++count; }
  int count = 0;
};

TEST(Coroutines, FixedStepWaitsResumeAfterEachStep) {
  TestWorld w;
  auto* counter = w.scene().CreateGameObject("Host")->AddComponent<FixedCounter>();
  int steps = 0;
  int seen = 0;
  counter->StartCoroutine(CountFixedSteps(steps, seen, counter->count));
  w.Frame(0.1);  // five steps
  EXPECT_EQ(counter->count, 5);
  EXPECT_EQ(steps, 5);
  // Resuming before the component's FixedUpdate would leave 4 here.
  EXPECT_EQ(seen, 5) << "resumes after the step's FixedUpdate";
}

Coroutine WaitForFlag(const bool& i_Flag, bool& o_Done) {
  // The lambda looks at the caller's flag itself, not a copy, so the flag must live as long as the
  // wait.
  co_await WaitUntil{[&i_Flag] { return i_Flag; }};
  o_Done = true;
}

TEST(Coroutines, WaitUntilChecksOncePerFrame) {
  TestWorld w;
  bool flag = false;
  bool done = false;
  w.scene().CreateGameObject("Host")->AddComponent<Host>()->StartCoroutine(WaitForFlag(flag, done));
  w.Frames(3);
  EXPECT_FALSE(done);
  flag = true;
  // Setting the flag resumes nothing by itself; the condition is looked at in the next frame.
  EXPECT_FALSE(done);
  w.Frame();
  EXPECT_TRUE(done);
}

Coroutine Tick(int& o_Ticks) {
  for (;;) {
    ++o_Ticks;
    co_await WaitForNextFrame{};
  }
}

TEST(Coroutines, DeactivationAndDestructionStopRoutinesDisablingDoesNot) {
  TestWorld w;
  GameObject* parent = w.scene().CreateGameObject("Parent");
  Host* host = w.scene().CreateGameObject("Child", parent)->AddComponent<Host>();
  int ticks = 0;
  CoroutineHandle handle = host->StartCoroutine(Tick(ticks));
  w.Frames(2);
  // One tick at the start and one in each of the two frames.
  EXPECT_EQ(ticks, 3);

  host->SetEnabled(false);
  w.Frame();
  EXPECT_EQ(ticks, 4) << "a disabled component keeps its routines";

  // Deactivating the parent reaches the child's routines at once, without a frame in between.
  parent->SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  parent->SetActive(true);
  w.Frames(3);
  EXPECT_EQ(ticks, 4) << "a stopped routine never resumes";

  host->SetEnabled(true);
  int more = 0;
  CoroutineHandle second = host->StartCoroutine(Tick(more));
  // Takes effect during the next frame, not here: the routine still ticks once in that frame,
  // which with the tick at the start makes 2. Neither parent nor host may be used after it.
  w.scene().Destroy(parent);
  w.Frame();
  EXPECT_FALSE(second.IsRunning());
  w.Frames(2);
  EXPECT_EQ(more, 2);
  EXPECT_EQ(w.world.Coroutines().RunningCount(), 0u);
}

TEST(Coroutines, InactiveObjectsCannotStartRoutines) {
  TestWorld w;
  GameObject* object = w.scene().CreateGameObject("Off");
  Host* host = object->AddComponent<Host>();
  object->SetActive(false);
  int ticks = 0;
  EXPECT_FALSE(host->StartCoroutine(Tick(ticks)).IsRunning());
  // Not even the part before the first wait runs: calling Tick only creates the routine, and the
  // refused start never enters it.
  EXPECT_EQ(ticks, 0);
}

// Stops itself (or everything on its component) from inside; its frame must survive until it
// suspends and then be destroyed (ASan checks both).
Coroutine StopsItself(Host& i_Host, CoroutineHandle& i_Self, bool i_All, int& o_Steps) {
  ++o_Steps;
  // This wait is needed for i_Self: the handle is assigned only once StartCoroutine has returned,
  // which happens when the routine first suspends.
  co_await WaitForNextFrame{};
  if (i_All)
    i_Host.StopAllCoroutines();
  else
    i_Host.StopCoroutine(i_Self);
  // Still runs, because stopping does not cut off code in progress. The next wait is where the
  // routine ends, so the step after it never counts.
  ++o_Steps;
  co_await WaitForNextFrame{};
  ++o_Steps;
}

TEST(Coroutines, ARoutineCanStopItself) {
  for (bool all : {false, true}) {
    TestWorld w;
    Host* host = w.scene().CreateGameObject("Host")->AddComponent<Host>();
    CoroutineHandle self;
    int steps = 0;
    self = host->StartCoroutine(StopsItself(*host, self, all, steps));
    w.Frames(4);
    EXPECT_EQ(steps, 2) << (all ? "StopAllCoroutines" : "StopCoroutine");
    EXPECT_FALSE(self.IsRunning());
  }
}

Coroutine Throws(Trace& io_Trace) {
  // Puts the throw inside a frame instead of inside StartCoroutine.
  co_await WaitForNextFrame{};
  io_Trace.Note("throwing");
  throw std::runtime_error("broken routine");
}

Coroutine AwaitsThrower(Trace& io_Trace) {
  co_await Throws(io_Trace);
  io_Trace.Note("must not run");
}

TEST(Coroutines, AnExceptionEndsTheWholeRoutine) {
  TestWorld w;
  Trace trace;
  Host* host = w.scene().CreateGameObject("Host")->AddComponent<Host>();
  CoroutineHandle handle = host->StartCoroutine(AwaitsThrower(trace));
  // The exception must not leave Frames. It ends the awaiting routine as well, so its note is
  // missing from the trace.
  w.Frames(3);
  EXPECT_THAT(trace.steps, ElementsAre("throwing@1"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST(Coroutines, RoutinesAliveWhenTheWorldEndsAreFreed) {
  int ticks = 0;
  {
    TestWorld w;
    w.scene().CreateGameObject("Host")->AddComponent<Host>()->StartCoroutine(Tick(ticks));
    // With no owner, no component can stop this routine; only the end of the world frees it.
    w.world.Coroutines().Start(nullptr, Tick(ticks));
    w.Frame();
  }
  // Two routines, one tick each at the start and one each in the frame; tearing down the world
  // adds none.
  EXPECT_EQ(ticks, 4);
}

}  // namespace
}  // namespace Engine::Testing
