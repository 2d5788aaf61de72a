/*
 * Checks that a TweenSequence places tweens, callbacks, intervals and other sequences on one
 * timeline and drives them from it. Tests build a sequence, step a TestWorld in frames of 0.25 s
 * and compare what happened with the expected events or values. Timeline supplies the events as
 * strings stamped with the world's time, so both the moment and the order within a pass are
 * checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Tween/Tweens.h"
#include "tests/support/EngineTestWorld.h"

namespace Engine {
namespace {

using Testing::TestWorld;

// Records "name@time" for sequence events, time being the world's scaled time of the pass.
class Timeline {
 public:
  explicit Timeline(TestWorld& i_World) : m_World(i_World) {}
  // The callback keeps a pointer to this Timeline, which therefore has to outlive the tweens that
  // use it.
  std::function<void()> Mark(std::string i_What) {
    return [this, what = std::move(i_What)] { events.push_back(what + "@" + std::to_string(Now())); };
  }
  // The tweened values go nowhere; the start (+) and completion (-) marks are what matters.
  Tween Watched(const std::string& i_Name, float i_Duration) {
    return Tweens::Float(0.f, 1.f, i_Duration, [](float) {})
        .OnStart(Mark(i_Name + "+"))
        .OnComplete(Mark(i_Name + "-"));
  }
  std::vector<std::string> events;

 private:
  int Now() const { return static_cast<int>(m_World.world.GetTime().time * 100.0 + 0.5); }  // centiseconds
  TestWorld& m_World;
};

TEST(TweenSequence, PlacesTweensCallbacksAndIntervalsOnItsTimeline) {
  TestWorld w;
  Timeline line(w);
  TweenSequence seq = Tweens::Sequence();
  // Join shares A's start, so A runs 0 to 1, B 0 to 0.5 and C 1 to 2, with D inserted at 0.5. The
  // interval stretches the end to 2.5, where the last callback sits. Starts at 0 show up as 25,
  // the first pass.
  seq.Append(line.Watched("A", 1.f))
      .Join(line.Watched("B", 0.5f))
      .Append(line.Watched("C", 1.f))
      .Insert(0.5f, line.Watched("D", 0.25f))
      .InsertCallback(1.f, line.Mark("at1"))
      .AppendInterval(0.5f)
      .AppendCallback(line.Mark("end"));
  seq.OnComplete(line.Mark("seq"));
  EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
  w.Frames(12, 0.25);
  const std::vector<std::string> expected = {"A+@25",  "B+@25",   "B-@50",  "D+@50",   "D-@75",  "A-@100",
                                             "C+@100", "at1@100", "C-@200", "end@250", "seq@250"};
  EXPECT_EQ(line.events, expected);
  EXPECT_FALSE(seq.IsActive());
}

TEST(TweenSequence, PrependIntervalDelaysEverythingAndJoinCallbackRunsWithTheLast) {
  TestWorld w;
  Timeline line(w);
  TweenSequence seq = Tweens::Sequence();
  seq.Append(line.Watched("A", 0.5f)).Append(line.Watched("B", 0.5f)).JoinCallback(line.Mark("withB"));
  // Added last, yet it moves what is already placed: A from 0 to 0.5, B and its callback from 0.5
  // to 1.
  seq.PrependInterval(0.5f);
  w.Frames(8, 0.25);
  const std::vector<std::string> expected = {"A+@50", "A-@100", "B+@100", "withB@100", "B-@150"};
  EXPECT_EQ(line.events, expected);
}

TEST(TweenSequence, NestedSequencesRunOnTheirParentsTimeline) {
  TestWorld w;
  Timeline line(w);
  TweenSequence inner = Tweens::Sequence();
  inner.Append(line.Watched("B", 0.5f)).AppendCallback(line.Mark("innerEnd"));
  inner.SetLoops(2).OnComplete(line.Mark("inner"));
  TweenSequence outer = Tweens::Sequence();
  // The inner sequence lasts two loops of 0.5 s, so the outer is 0.5 + 1 = 1.5 s. B starts once
  // but completes in each loop, while inner's own completion comes once, at 1.5 s.
  outer.Append(line.Watched("A", 0.5f)).Append(inner);
  EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
  w.Frames(8, 0.25);
  const std::vector<std::string> expected = {"A+@25",        "A-@50",  "B+@50",        "B-@100",
                                             "innerEnd@100", "B-@150", "innerEnd@150", "inner@150"};
  EXPECT_EQ(line.events, expected);
  EXPECT_FALSE(inner.IsActive());
}

TEST(TweenSequence, AppendedTweensStartFromWhereThePreviousEnded) {
  TestWorld w;
  float value = 0.f;
  auto to = [&](float i_End) {
    return Tweens::To([&] { return value; }, [&](float v) { value = v; }, i_End, 1.f).SetEase(Ease::Linear);
  };
  TweenSequence seq = Tweens::Sequence();
  // The second tween reads its start value when its turn comes: 1.5 s is halfway from 10 to 0.
  // Read at creation, it would go from 0 to 0.
  seq.Append(to(10.f)).Append(to(0.f));
  w.Frames(6, 0.25);
  EXPECT_FLOAT_EQ(value, 5.f);
}

TEST(TweenSequence, DrivesWhatItHoldsAndKillingItKillsThem) {
  TestWorld w;
  float a = 0.f;
  int completes = 0, kills = 0;
  Tween held =
      Tweens::Float(0.f, 1.f, 1.f, [&](float v) { a = v; }).OnComplete([&] { ++completes; }).OnKill([&] {
        ++kills;
      });
  TweenSequence seq = Tweens::Sequence();
  seq.Append(held);
  // A sequence and the tween it holds count as one.
  EXPECT_EQ(Tweens::TotalPlaying(), 1);
  w.Frame(0.25);
  seq.Pause();
  held.Play();  // a held tween does not run on its own
  w.Frames(2, 0.25);
  const float reached = a;
  EXPECT_GT(reached, 0.f);
  seq.Kill();
  EXPECT_FALSE(held.IsActive());
  EXPECT_EQ(kills, 1);
  w.Frames(8, 0.25);
  EXPECT_EQ(a, reached);
  EXPECT_EQ(completes, 0);
}

TEST(TweenSequence, LoopsRestartOrYoyoAndRunCallbacksEveryPass) {
  struct Case {
    eLoopType type;
    float atOneAndQuarter;
    float atEnd;
  };
  // Each pass lasts 1 s. At 1.25 s Restart is a quarter up again and Yoyo a quarter back down. The
  // way back crosses 0.5 too, but adds no second callback.
  for (const Case& c : {Case{eLoopType::Restart, 2.5f, 10.f}, Case{eLoopType::Yoyo, 7.5f, 0.f}}) {
    TestWorld w;
    float value = 0.f;
    int halfway = 0, completes = 0;
    TweenSequence seq = Tweens::Sequence();
    seq.Append(Tweens::Float(0.f, 10.f, 1.f, [&](float v) { value = v; }).SetEase(Ease::Linear))
        .InsertCallback(0.5f, [&] { ++halfway; });
    seq.SetLoops(2, c.type).OnComplete([&] { ++completes; });
    w.Frames(5, 0.25);
    EXPECT_FLOAT_EQ(value, c.atOneAndQuarter) << static_cast<int>(c.type);
    w.Frames(4, 0.25);
    EXPECT_FLOAT_EQ(value, c.atEnd) << static_cast<int>(c.type);
    EXPECT_EQ(halfway, c.type == eLoopType::Restart ? 2 : 1) << static_cast<int>(c.type);
    EXPECT_EQ(completes, 1);
  }
}

TEST(TweenSequence, RefusesTweensThatAlreadyRanOrBelongElsewhere) {
  TestWorld w;
  float ran = 0.f, taken = 0.f;
  Tween running = Tweens::Float(0.f, 1.f, 1.f, [&](float v) { ran = v; }).SetEase(Ease::Linear);
  Tween held = Tweens::Float(0.f, 1.f, 1.f, [&](float v) { taken = v; }).SetEase(Ease::Linear);
  TweenSequence first = Tweens::Sequence();
  first.Append(held);
  w.Frame(0.25);
  TweenSequence second = Tweens::Sequence();
  // All three are refused: one has already run, one belongs to first, and the last is the sequence
  // itself.
  second.Append(running).Append(held).Append(second);
  EXPECT_FLOAT_EQ(second.Duration(), 0.f);
  first.Append(Tweens::Float(0.f, 1.f, 5.f, [](float) {}));  // first has started
  EXPECT_FLOAT_EQ(first.Duration(), 1.f);
  w.Frame(0.25);
  EXPECT_FLOAT_EQ(ran, 0.5f);  // still running on its own
  // Two frames of 0.25 s; a tween driven by two owners would be further on.
  EXPECT_FLOAT_EQ(taken, 0.5f);
}

TEST(TweenSequence, AHeldTweenWhoseTargetDiesIsDroppedAndTheRestPlaysOn) {
  TestWorld w;
  GameObject* go = w.scene().CreateGameObject("balloon");
  float other = 0.f;
  int moveUpdates = 0;
  TweenSequence seq = Tweens::Sequence();
  seq.Append(Tweens::Move(go->GetTransform(), Vector3(1.f), 1.f).OnUpdate([&] { ++moveUpdates; }))
      .Join(Tweens::Float(0.f, 1.f, 1.f, [&](float v) { other = v; }));
  w.Frame(0.25);
  w.scene().Destroy(go);
  w.Frames(4, 0.25);
  // One update before Destroy and one in the frame of Destroy, when the object still exists.
  EXPECT_EQ(moveUpdates, 2);
  EXPECT_FLOAT_EQ(other, 1.f);
  EXPECT_FALSE(seq.IsActive());
}

}  // namespace
}  // namespace Engine
