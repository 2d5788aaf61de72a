// The payload recycler's thread against the main thread's hand-outs; run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "sdk/Analytics/TimedPool.h"

namespace BrindleSDKSlim {
namespace {

struct Payload : TimedPoolObject<Payload> {
  static Payload* Take(TimedPool& i_Pool) { return createObject(i_Pool); }
  double handedOutAt = -1.0;  // written by its user only
};

// Hands out payloads on pool time running far ahead of the recycler's 1 ms passes, until the
// recycler thread has moved a good number back (or a generous number of steps has passed).
TEST(TimedPoolRecycler, NeverHandsOutAPayloadStillInUse) {
  std::atomic<double> now{0.0};
  TimedPool pool({[&] { return now.load(); }, std::chrono::milliseconds(1)});
  int reused = 0;
  for (int step = 0; step < 2'000'000 && reused < 500; ++step) {
    now = step * 0.01;  // a hand-out every hundredth of a second of pool time
    Payload* payload = Payload::Take(pool);
    ASSERT_NE(payload, nullptr);
    if (payload->handedOutAt >= 0.0) {
      ++reused;
      ASSERT_GE(now - payload->handedOutAt, TimedPool::c_POOLING_DELAY) << "handed out again while in use";
    }
    payload->handedOutAt = now;
    if (step % 64 == 0) std::this_thread::yield();  // let the recycler in on a busy machine
  }
  EXPECT_TRUE(pool.IsRecycling());
  EXPECT_GE(reused, 500) << "the recycler thread moved payloads back";
  pool.Quit();
}

TEST(TimedPoolRecycler, StartsWithTheTwentySixthObjectOutAndQuitWakesAndJoinsIt) {
  std::atomic<double> now{0.0};
  std::atomic<bool> quitReturned{false};
  {
    TimedPool pool({[&] { return now.load(); }, std::chrono::hours(24)});
    for (int i = 0; i < TimedPool::c_MIN_TO_START_POOL; ++i) Payload::Take(pool);
    EXPECT_FALSE(pool.IsRecycling());
    Payload::Take(pool);  // the twenty-sixth out starts the recycler
    ASSERT_TRUE(pool.IsRecycling());
    pool.Quit();  // would wait a day if the sleep were not interrupted
    quitReturned = true;
    EXPECT_FALSE(pool.IsRecycling());
    Payload::Take(pool);  // hand-outs go on after quit; nothing recycles any more
  }
  EXPECT_TRUE(quitReturned);
}

}  // namespace
}  // namespace BrindleSDKSlim
