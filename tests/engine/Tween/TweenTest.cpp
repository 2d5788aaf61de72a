/*
 * Checks the life of a tween through start, delay, loops, pause, completion and kill, plus the
 * calls that find or kill tweens by target or id. Tests create tweens inside a TestWorld, step its
 * frames (1/60 s unless a length is given) and compare the tweened variable, the callback counts
 * and the handle's state. The world's passes advance the tweens; a handle merely refers to one and
 * goes inactive once that tween is dead. The TestWorld has to exist first, since a tween made
 * without one is inactive.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math/AnimationCurve.h"
#include "engine/Tween/Tweens.h"
#include "tests/support/EngineTestWorld.h"

namespace Engine {
namespace {

using Testing::TestWorld;

// Counts a tween's callbacks.
struct Calls {
  int start = 0, update = 0, complete = 0, kill = 0;
  // The callbacks hold a pointer to this object, so it must stay in place while the tween can
  // still call.
  Tween& Watch(Tween& io_Tween) {
    return io_Tween.OnStart([this] { ++start; })
        .OnUpdate([this] { ++update; })
        .OnComplete([this] { ++complete; })
        .OnKill([this] { ++kill; });
  }
};

// Captures the caller's variable itself, not a copy, so the variable must outlive the tween. The
// getter supplies the start value, which is read when the tween starts rather than here.
Tween FloatTo(float& io_Value, float i_End, float i_Duration) {
  return Tweens::To([&io_Value] { return io_Value; }, [&io_Value](float v) { io_Value = v; }, i_End,
                    i_Duration);
}

TEST(Tween, RunsToItsEndWithCallbacksOnceAndDiesWhenComplete) {
  TestWorld w;
  float value = 0.f;
  Calls calls;
  Tween tween = FloatTo(value, 10.f, 1.f).SetEase(Ease::Linear);
  calls.Watch(tween);
  w.Frames(30);
  EXPECT_NEAR(value, 5.f, 1e-3f);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-4f);
  w.Frames(30);
  EXPECT_FLOAT_EQ(value, 10.f);
  EXPECT_EQ(calls.start, 1);
  // One update per frame, the completing frame included; after the automatic kill the count stands
  // still.
  EXPECT_EQ(calls.update, 60);
  EXPECT_EQ(calls.complete, 1);
  EXPECT_EQ(calls.kill, 1);
  EXPECT_FALSE(tween.IsActive());
  w.Frames(5);
  EXPECT_EQ(calls.update, 60);
}

TEST(Tween, DefaultEaseIsOutQuadAndCurvesOrFunctionsCanEase) {
  TestWorld w;
  float byDefault = 0.f, byCurve = 0.f, byFunction = 0.f;
  FloatTo(byDefault, 1.f, 1.f);
  FloatTo(byCurve, 1.f, 1.f).SetEase(AnimationCurve::Linear(0.f, 0.f, 1.f, 2.f));
  FloatTo(byFunction, 1.f, 1.f).SetEase([](float t) { return t * t * t; });
  w.Frames(2, 0.25);
  // Halfway, OutQuad gives 1 - 0.5 * 0.5 = 0.75, the curve from 0 to 2 gives 1, and the cube gives
  // 0.125.
  EXPECT_NEAR(byDefault, 0.75f, 1e-5f);
  EXPECT_NEAR(byCurve, 1.f, 1e-5f);
  EXPECT_NEAR(byFunction, 0.125f, 1e-5f);
}

TEST(Tween, ZeroLengthCompletesAtTheNextPassEvenWithTimeStopped) {
  TestWorld w;
  w.time().timeScale = 0.f;
  float value = 1.f;
  Calls calls;
  Tween tween = FloatTo(value, 3.f, 0.f);
  calls.Watch(tween);
  EXPECT_EQ(value, 1.f);
  EXPECT_EQ(calls.complete, 0);
  // The end value waits for the next pass, which completes the tween although its scaled delta is
  // 0.
  w.Frame();
  EXPECT_EQ(value, 3.f);
  EXPECT_EQ(calls.complete, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST(Tween, TweensCreatedInCallbacksStartAtTheFollowingPass) {
  TestWorld w;
  float first = 0.f, second = 0.f;
  FloatTo(first, 1.f, 0.f).OnComplete([&] { FloatTo(second, 1.f, 0.f); });
  w.Frame();
  EXPECT_EQ(first, 1.f);
  // Running it in the same pass would let a callback that keeps creating zero-length tweens hold
  // up the frame for ever.
  EXPECT_EQ(second, 0.f);
  w.Frame();
  EXPECT_EQ(second, 1.f);
}

TEST(Tween, DelayRunsBeforeStartAndTheStartValueIsReadAfterIt) {
  TestWorld w;
  float value = 0.f;
  Calls calls;
  Tween tween = FloatTo(value, 10.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f);
  calls.Watch(tween);
  w.Frames(15);
  EXPECT_EQ(calls.start, 0);
  value = 4.f;  // moved by someone else during the delay
  w.Frames(15);
  EXPECT_EQ(calls.start, 1);
  w.Frames(30);
  // Half of the way from 4 to 10; a start value read before the delay would give 5. Elapsed leaves
  // the 0.5 s delay out.
  EXPECT_NEAR(value, 7.f, 1e-3f);
  EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-4f);
}

TEST(Tween, LoopTypesAndCompletionOncePerWholeTween) {
  struct Case {
    eLoopType type;
    float atQuarter, atOneAndQuarter, atEnd;
  };
  // At 1.25 s the second loop is a quarter done: Restart repeats 2.5, Yoyo comes back from 10 to
  // 7.5, and Incremental adds to the first loop's end, 10 + 2.5.
  const Case cases[] = {
      {eLoopType::Restart, 2.5f, 2.5f, 10.f},
      {eLoopType::Yoyo, 2.5f, 7.5f, 0.f},
      {eLoopType::Incremental, 2.5f, 12.5f, 20.f},
  };
  for (const Case& c : cases) {
    TestWorld w;
    float value = 0.f;
    int completes = 0;
    FloatTo(value, 10.f, 1.f).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] { ++completes; });
    w.Frame(0.25);
    EXPECT_FLOAT_EQ(value, c.atQuarter) << static_cast<int>(c.type);
    w.Frames(4, 0.25);
    EXPECT_FLOAT_EQ(value, c.atOneAndQuarter) << static_cast<int>(c.type);
    EXPECT_EQ(completes, 0);
    w.Frames(8, 0.25);
    EXPECT_FLOAT_EQ(value, c.atEnd) << static_cast<int>(c.type);
    EXPECT_EQ(completes, 1);
  }
}

TEST(Tween, EndlessLoopsNeverCompleteAndCompleteLeavesThemRunning) {
  TestWorld w;
  float value = 0.f;
  int completes = 0;
  Tween tween = FloatTo(value, 1.f, 0.5f).SetLoops(-1).OnComplete([&] { ++completes; });
  w.Frames(20, 0.25);
  // There is no last loop to jump to, so Complete changes nothing, and even Kill(true) ends the
  // tween without the completion callback. The count is 5 s / 0.5 s = 10 loops.
  tween.Complete();
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_EQ(tween.CompletedLoops(), 10);
  EXPECT_EQ(completes, 0);
  tween.Kill(true);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(completes, 0);
}

TEST(Tween, ScaledTweensStopAtTimeScaleZeroButIndependentOnesRun) {
  TestWorld w;
  w.time().timeScale = 0.f;
  float scaled = 0.f, real = 0.f;
  FloatTo(scaled, 1.f, 0.5f);
  // Passing true makes the tween follow unscaled time; 30 frames are its whole 0.5 s.
  FloatTo(real, 1.f, 0.5f).SetUpdate(true);
  w.Frames(30);
  EXPECT_EQ(scaled, 0.f);
  EXPECT_FLOAT_EQ(real, 1.f);
}

// Sees in LateUpdate what the tweens have done so far this frame.
class LateProbe : public Component {
 public:
  LateProbe(const float& i_Normal, const float& i_Late) : m_Normal(i_Normal), m_Late(i_Late) {}
  void LateUpdate() override {
    normal = m_Normal;
    late = m_Late;
  }
  // The tweened values start at 0, so -1 shows that LateUpdate has not run.
  float normal = -1.f, late = -1.f;

 private:
  const float& m_Normal;
  const float& m_Late;
};

TEST(Tween, EachUpdateTypeAdvancesInItsOwnPass) {
  TestWorld w;
  float normal = 0.f, late = 0.f, fixed = 0.f, manual = 0.f;
  FloatTo(normal, 1.f, 1.f).SetEase(Ease::Linear);
  FloatTo(late, 1.f, 1.f).SetEase(Ease::Linear).SetUpdate(eUpdateType::Late);
  FloatTo(fixed, 1.f, 1.f).SetEase(Ease::Linear).SetUpdate(eUpdateType::Fixed);
  FloatTo(manual, 1.f, 1.f).SetEase(Ease::Linear).SetUpdate(eUpdateType::Manual, true);
  auto* probe = w.scene().CreateGameObject("Probe")->AddComponent<LateProbe>(normal, late);
  w.Frame(0.05);  // two fixed steps of 0.02 s
  EXPECT_NEAR(probe->normal, 0.05f, 1e-5f);
  EXPECT_EQ(probe->late, 0.f);  // late tweens move after LateUpdate
  EXPECT_NEAR(late, 0.05f, 1e-5f);
  // The remaining 0.01 s is too short for a third step.
  EXPECT_NEAR(fixed, 0.04f, 1e-5f);
  EXPECT_EQ(manual, 0.f);
  w.time().timeScale = 0.f;
  Tweens::ManualUpdate(0.f, 0.25f);  // time-independent: advances by the unscaled delta
  EXPECT_NEAR(manual, 0.25f, 1e-5f);
}

TEST(Tween, DelayedCallsCountRealTimeUnlessToldOtherwise) {
  TestWorld w;
  w.time().timeScale = 0.f;
  int real = 0, scaled = 0;
  Tweens::DelayedCall(0.5f, [&] { ++real; });
  Tweens::DelayedCall(
      0.5f, [&] { ++scaled; }, false);
  w.Frames(29);
  EXPECT_EQ(real, 0);
  w.Frame();
  EXPECT_EQ(real, 1);
  // No scaled time has passed yet, so at double speed the 0.5 s take 15 frames of 1/60 s.
  w.time().timeScale = 2.f;
  w.Frames(14);
  EXPECT_EQ(scaled, 0);
  w.Frame();
  EXPECT_EQ(scaled, 1);
  w.Frames(30);
  EXPECT_EQ(real, 1);
}

TEST(Tween, KillDoesNotCompleteUnlessAsked) {
  TestWorld w;
  float plain = 0.f, completed = 0.f;
  Calls plainCalls, completedCalls;
  Tween a = FloatTo(plain, 10.f, 1.f);
  // Ten frames leave it deep in its 5 s delay, yet Kill(true) still takes it to its end value.
  Tween b = FloatTo(completed, 10.f, 1.f).SetDelay(5.f);
  plainCalls.Watch(a);
  completedCalls.Watch(b);
  w.Frames(10);
  const float reached = plain;
  a.Kill();
  b.Kill(true);
  w.Frames(10);
  EXPECT_EQ(plain, reached);
  EXPECT_EQ(plainCalls.complete, 0);
  EXPECT_EQ(plainCalls.kill, 1);
  EXPECT_EQ(completed, 10.f);
  EXPECT_EQ(completedCalls.complete, 1);
  EXPECT_EQ(completedCalls.kill, 1);
  a.Kill(true);  // a dead handle does nothing
  EXPECT_EQ(plainCalls.complete, 0);
}

TEST(Tween, KillingAndCreatingFromInsideCallbacksIsSafe) {
  TestWorld w;
  float a = 0.f, b = 0.f, c = 0.f;
  // Declared first because the callback refers to both, and assigned before the first pass can run
  // it.
  Tween self, other;
  int updates = 0;
  self = FloatTo(a, 1.f, 1.f).OnUpdate([&] {
    ++updates;
    self.Kill();
    // This one was created later and has not had its turn in this pass, so b stays 0.
    other.Kill();
    for (int i = 0; i < 64; ++i) FloatTo(c, 1.f, 0.1f);  // reuses and grows the pool mid-pass
  });
  other = FloatTo(b, 1.f, 1.f);
  w.Frames(3);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(self.IsActive());
  EXPECT_FALSE(other.IsActive());
  EXPECT_EQ(b, 0.f);
  // All 64 come from the single update of the first pass and need 0.1 s, so after 3 frames they
  // still play.
  EXPECT_EQ(Tweens::TotalPlaying(), 64);
  w.Frames(10);
  EXPECT_FLOAT_EQ(c, 1.f);
  EXPECT_EQ(Tweens::TotalPlaying(), 0);
}

TEST(Tween, HandlesStaySafeAfterTheTweenAndItsWorldAreGone) {
  Tween kept;
  {
    TestWorld w;
    float v = 0.f;
    kept = FloatTo(v, 1.f, 0.f);
    w.Frame();
    EXPECT_FALSE(kept.IsActive());
    Tween reused = FloatTo(v, 2.f, 1.f);  // likely takes the same pooled record
    EXPECT_TRUE(reused.IsActive());
    EXPECT_FALSE(kept.IsActive());
    // Must not reach the tween now in that record: a handle has to tell its own tween from a later
    // one using the same place.
    kept.Kill();
    EXPECT_TRUE(reused.IsActive());
    kept = reused;
  }
  EXPECT_FALSE(kept.IsActive());
  kept.SetDelay(1.f).Kill(true);
  EXPECT_FALSE(Tweens::To([] { return 0.f; }, [](float) {}, 1.f, 1.f).IsActive());
}

TEST(Tween, DestroyedTargetDiesQuietly) {
  TestWorld w;
  GameObject* go = w.scene().CreateGameObject("dart");
  Calls calls;
  Tween move = Tweens::Move(go->GetTransform(), Vector3(5.f, 0.f, 0.f), 1.f);
  calls.Watch(move);
  float seen = 0.f;
  // A tween on a plain getter and setter has no object of its own to watch; SetTarget ties it to
  // go.
  Tween custom = FloatTo(seen, 1.f, 1.f).SetTarget(go);
  GameObject* other = w.scene().CreateGameObject("balloon");
  Calls otherCalls;
  Tween scale = Tweens::Scale(other->GetTransform(), Vector3(2.f), 1.f).SetId(5);
  otherCalls.Watch(scale);
  w.Frame();
  EXPECT_TRUE(Tweens::IsTweening(go));
  w.scene().Destroy(go);
  w.scene().Destroy(other);
  w.Frame();  // still there during the frame of Destroy
  EXPECT_EQ(calls.update, 2);
  Tweens::KillById(5, true);  // gone before any pass noticed: must not be completed onto
  EXPECT_EQ(otherCalls.complete + otherCalls.kill, 0);
  EXPECT_FALSE(scale.IsActive());
  w.Frames(3);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(custom.IsActive());
  EXPECT_EQ(calls.update, 2);
  EXPECT_EQ(calls.complete, 0);
  // Death of the target runs neither the completion nor the kill callback, unlike Kill.
  EXPECT_EQ(calls.kill, 0);
}

TEST(Tween, KillAllSparesListedIdsWithoutCompletingTheRest) {
  TestWorld w;
  std::array<float, 5> values{};
  std::array<Tween, 5> tweens;
  const std::optional<int> ids[] = {-100, -90, -80, 1, std::nullopt};
  int completes = 0;
  for (std::size_t i = 0; i < tweens.size(); ++i) {
    tweens[i] = FloatTo(values[i], 1.f, 1.f).OnComplete([&] { ++completes; });
    if (ids[i]) tweens[i].SetId(*ids[i]);
  }
  w.Frame();
  const std::array<int, 3> except = {-100, -90, 1};
  // The exceptions spare indices 0, 1 and 3. The tween without an id can't be listed, so it goes
  // along with -80.
  EXPECT_EQ(Tweens::KillAll(false, except), 2);
  EXPECT_EQ(completes, 0);
  const std::array<bool, 5> survives = {true, true, false, true, false};
  for (std::size_t i = 0; i < tweens.size(); ++i) EXPECT_EQ(tweens[i].IsActive(), survives[i]) << i;
  EXPECT_TRUE(Tweens::IsTweening(-90));
  EXPECT_FALSE(Tweens::IsTweening(-80));
  EXPECT_EQ(Tweens::KillAll(true), 3);
  EXPECT_EQ(completes, 3);
}

TEST(Tween, KillByTargetAndByIdCountWhatTheyKill) {
  TestWorld w;
  GameObject* a = w.scene().CreateGameObject("a");
  GameObject* b = w.scene().CreateGameObject("b");
  Tweens::Scale(a->GetTransform(), Vector3(2.f), 1.f);
  Tweens::MoveLocal(a->GetTransform(), Vector3(2.f), 1.f).SetId(7);
  Tweens::Move(b->GetTransform(), Vector3(2.f), 1.f).SetId(7);
  Tween paused = Tweens::Move(b->GetTransform(), Vector3(2.f), 1.f);
  paused.Pause();
  // The paused tween is left out here, but still counts for IsTweening and Kill below.
  EXPECT_EQ(Tweens::TotalPlaying(), 3);
  EXPECT_EQ(Tweens::Kill(a), 2);
  EXPECT_FALSE(Tweens::IsTweening(a));
  // One of the two tweens with id 7 already went with a.
  EXPECT_EQ(Tweens::KillById(7), 1);
  EXPECT_TRUE(Tweens::IsTweening(b));
  EXPECT_EQ(Tweens::Kill(b, true), 1);
  EXPECT_EQ(b->GetTransform().Position(), Vector3(2.f));
}

// Kill by target walks the pool in record order, reused records included, and reaches tweens
// nested in a sequence; other targets keep theirs.
TEST(Tween, KillByTargetWalksThePoolInRecordOrderNestedTweensToo) {
  TestWorld w;
  GameObject* a = w.scene().CreateGameObject("a");
  GameObject* b = w.scene().CreateGameObject("b");
  Tweens::Scale(a->GetTransform(), Vector3(2.f), 0.1f);
  Tweens::Scale(a->GetTransform(), Vector3(2.f), 0.1f);
  w.Frame(0.2);  // both complete; their records wait for reuse, the last freed first
  std::vector<std::string> killed;
  // A copied handle refers to the same tween, so the callback set on the parameter reaches the
  // original.
  auto named = [&](Tween i_Tween, std::string i_Name) {
    i_Tween.OnKill([&killed, i_Name] { killed.push_back(i_Name); });
    return i_Tween;
  };
  named(Tweens::Move(a->GetTransform(), Vector3(1.f), 1.f), "first");   // the second record
  named(Tweens::Move(a->GetTransform(), Vector3(1.f), 1.f), "second");  // the first record
  Tweens::Move(b->GetTransform(), Vector3(1.f), 1.f);
  Tweens::Sequence().Append(named(Tweens::Scale(a->GetTransform(), Vector3(3.f), 1.f), "nested"));
  w.Frame();
  // The two moves and the nested scale; the sequence itself is not counted.
  EXPECT_EQ(Tweens::Kill(a), 3);
  EXPECT_EQ(killed, (std::vector<std::string>{"second", "first", "nested"}));
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_TRUE(Tweens::IsTweening(b));
}

// A tween given a new target, or none, is found by that one alone.
TEST(Tween, ARetargetedTweenBelongsToItsNewTargetOnly) {
  TestWorld w;
  GameObject* a = w.scene().CreateGameObject("a");
  GameObject* b = w.scene().CreateGameObject("b");
  Tweens::Move(a->GetTransform(), Vector3(1.f), 1.f).SetTarget(b);
  Tween untargeted = Tweens::Move(a->GetTransform(), Vector3(1.f), 1.f);
  untargeted.SetTarget(nullptr);
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_EQ(Tweens::Kill(a), 0);
  EXPECT_EQ(Tweens::Kill(b), 1);
  EXPECT_FALSE(Tweens::IsTweening(b));
  // The tween without a target plays on, though no target finds it.
  EXPECT_EQ(Tweens::TotalPlaying(), 1);
}

TEST(Tween, PauseRestartGotoAndKeptCompletedTweens) {
  TestWorld w;
  float value = 0.f;
  int completes = 0;
  Tween tween = FloatTo(value, 8.f, 1.f).SetEase(Ease::Linear).SetAutoKill(false);
  tween.OnComplete([&] { ++completes; });
  w.Frame(0.25);
  tween.Pause();
  w.Frames(4, 0.25);
  EXPECT_FLOAT_EQ(value, 2.f);
  // The second argument resumes play: the value jumps to 8 * 0.75 = 6 at once and the next 0.25 s
  // completes it. Without it, as with Goto(5) below, the tween waits for Play.
  tween.Goto(0.75f, true);
  EXPECT_FLOAT_EQ(value, 6.f);
  w.Frame(0.25);
  EXPECT_FLOAT_EQ(value, 8.f);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsPlaying());
  tween.Restart();
  EXPECT_FLOAT_EQ(value, 0.f);
  w.Frames(2, 0.25);
  EXPECT_FLOAT_EQ(value, 4.f);
  tween.Goto(5.f);  // past the end: completes at the next pass once played
  EXPECT_EQ(completes, 1);
  tween.Play();
  w.Frame();
  EXPECT_EQ(completes, 2);
}

TEST(Tween, RestartingFromItsOwnCompletionKeepsItPlaying) {
  TestWorld w;
  float value = 0.f;
  int completes = 0;
  Tween tween;
  tween = FloatTo(value, 1.f, 0.5f).OnComplete([&] {
    // Completion would normally kill the tween, so the kill has to give way when the callback has
    // restarted it. Three runs of 0.5 s fit in the 2 s stepped.
    if (++completes < 3) tween.Restart();
  });
  w.Frames(8, 0.25);
  EXPECT_EQ(completes, 3);
  EXPECT_FALSE(tween.IsActive());
}

TEST(Tween, RelativeEndsAndIntegerNumbers) {
  TestWorld w;
  float offset = 2.f;
  int coins = 10;
  // The end is the start value plus 3, so 5.
  FloatTo(offset, 3.f, 1.f).SetRelative();
  Tweens::To([&] { return coins; }, [&](int v) { coins = v; }, 20, 1.f).SetEase(Ease::Linear);
  w.Frames(3, 0.25);
  EXPECT_EQ(coins, 18);  // 17.5 rounds away from zero
  w.Frame(0.25);
  EXPECT_FLOAT_EQ(offset, 5.f);
  EXPECT_EQ(coins, 20);
}

TEST(Tween, FloatAndColorTweens) {
  TestWorld w;
  std::vector<float> seen;
  Color color = Color::White();
  Tweens::Float(4.f, 0.f, 1.f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
  Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color::White().WithAlpha(0.f), 0.5f)
      .SetEase(Ease::Linear);
  w.Frames(4, 0.25);
  // The setter never gets the start value 4, as its first call comes after 0.25 s. Quarters are
  // exact in binary, so the floats can be compared directly.
  EXPECT_EQ(seen, (std::vector<float>{3.f, 2.f, 1.f, 0.f}));
  EXPECT_EQ(color, Color(1.f, 1.f, 1.f, 0.f));
}

}  // namespace
}  // namespace Engine
