/*
 * Checks when and in what order work posted to MainThreadDispatcher runs: posted early, with a
 * delay, from several threads or from inside a drain. The posted closures append to lists, and
 * RunFrames lets the dispatcher component drain the queue. Enqueue is static and takes work with
 * no dispatcher present, so each test decides when to call AddDispatcher.
 */
#include "sdk/Foundation/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "tests/sdk/SdkTestWorld.h"
#include "tests/support/LogCapture.h"

namespace BrindleSDKSlim {
namespace {

class DispatcherTest : public ::testing::Test {
 protected:
  void AddDispatcher() {
    m_World.Load([](Engine::Scene& i_Scene) {
      i_Scene.CreateGameObject("Dispatcher")->AddComponent<MainThreadDispatcher>();
    });
  }
  // Queued closures hold this fixture and the queue does not belong to it, so leftovers are run
  // here while the fixture still exists.
  void TearDown() override { MainThreadDispatcher::Drain(); }

  Testing::SdkTestWorld m_World;
  std::vector<std::string> m_Ran;
};

TEST_F(DispatcherTest, RunsPostedWorkInOrderInTheNextFrameIncludingWorkPostedDuringTheDrain) {
  AddDispatcher();
  MainThreadDispatcher::Enqueue([this] { m_Ran.push_back("a"); });
  MainThreadDispatcher::Enqueue([this] {
    m_Ran.push_back("b");
    MainThreadDispatcher::Enqueue([this] { m_Ran.push_back("posted during the drain"); });
  });
  MainThreadDispatcher::Enqueue([this] { m_Ran.push_back("c"); });
  EXPECT_TRUE(m_Ran.empty());
  m_World.RunFrames(1);
  EXPECT_EQ(m_Ran, (std::vector<std::string>{"a", "b", "c", "posted during the drain"}));
}

TEST_F(DispatcherTest, KeepsWorkPostedBeforeAnyDispatcherAndLogsItOnce) {
  Engine::Testing::LogCapture log;
  ASSERT_FALSE(MainThreadDispatcher::Exists());
  MainThreadDispatcher::Enqueue([this] { m_Ran.push_back("early"); });
  MainThreadDispatcher::Enqueue([this] { m_Ran.push_back("early too"); });
  int warnings = 0;
  for (const std::string& line : log.Lines()) warnings += line.find("posted while none is registered") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  AddDispatcher();
  m_World.RunFrames(1);
  EXPECT_EQ(m_Ran, (std::vector<std::string>{"early", "early too"}));
}

TEST_F(DispatcherTest, DelayedWorkWaitsForRealTimeEvenWhileGameTimeIsStopped) {
  AddDispatcher();
  Engine::Time::SetTimeScale(0.f);
  MainThreadDispatcher::Enqueue([this] { m_Ran.push_back("late"); }, 0.05f);
  m_World.RunFrames(1, 0.01);  // takes it: due 0.05 s after this drain
  m_World.RunFrames(4, 0.01);
  EXPECT_TRUE(m_Ran.empty());
  // Four frames make 0.04 s, short of the delay; this one brings the sum to 0.051 s, just past it.
  m_World.RunFrames(1, 0.011);
  EXPECT_EQ(m_Ran, (std::vector<std::string>{"late"}));
}

TEST_F(DispatcherTest, KeepsEachThreadsOrderWhenManyThreadsPost) {
  AddDispatcher();
  constexpr int k_Threads = 4;
  constexpr int k_Posts = 200;
  // Sized before any thread starts and written by the drained actions alone, which run on this
  // thread, so it needs no lock.
  std::vector<std::vector<int>> seen(k_Threads);
  std::vector<std::thread> threads;
  for (int t = 0; t < k_Threads; ++t)
    threads.emplace_back([t, &seen] {
      for (int i = 0; i < k_Posts; ++i) MainThreadDispatcher::Enqueue([t, i, &seen] { seen[t].push_back(i); });
    });
  // Frames run while the threads may still be posting, so drains and posts can overlap; the frame
  // after the joins picks up the rest.
  for (int frame = 0; frame < 20; ++frame) m_World.RunFrames(1);
  for (std::thread& thread : threads) thread.join();
  m_World.RunFrames(1);
  for (int t = 0; t < k_Threads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(k_Posts));
    for (int i = 0; i < k_Posts; ++i) EXPECT_EQ(seen[t][i], i);
  }
}

// A drained action that waits for a lock another thread holds while that thread posts: the drain
// must not hold the queue's lock while the action runs.
TEST_F(DispatcherTest, ADrainedActionCanWaitForAThreadThatIsPosting) {
  AddDispatcher();
  std::mutex clientLock;
  std::atomic<bool> clientHoldsLock = false;
  std::atomic<bool> actionStarted = false;
  std::thread client;
  MainThreadDispatcher::Enqueue([&] {
    // The flags force the overlap: the client locks once the action runs, and the action asks for
    // the lock once the client has it. With the queue locked here, both would wait for each other
    // and the test would hang instead of failing.
    actionStarted = true;
    while (!clientHoldsLock) std::this_thread::yield();
    std::lock_guard guard(clientLock);  // the client posts while holding it
    m_Ran.push_back("called the client");
  });
  client = std::thread([&] {
    while (!actionStarted) std::this_thread::yield();
    std::lock_guard guard(clientLock);
    clientHoldsLock = true;
    MainThreadDispatcher::Enqueue([this] { m_Ran.push_back("posted by the client"); });
  });
  m_World.RunFrames(1);
  client.join();
  // The client posts before it releases its lock, hence before the action ends, so a single frame
  // runs both.
  EXPECT_EQ(m_Ran, (std::vector<std::string>{"called the client", "posted by the client"}));
}

TEST_F(DispatcherTest, ASecondDispatcherLeavesTheFirstRegistered) {
  AddDispatcher();
  MainThreadDispatcher* first = MainThreadDispatcher::Instance();
  m_World.Scene().CreateGameObject("Another")->AddComponent<MainThreadDispatcher>();
  EXPECT_EQ(MainThreadDispatcher::Instance(), first);
  // Both components exist in this frame, yet the action must run a single time.
  MainThreadDispatcher::Enqueue([this] { m_Ran.push_back("once"); });
  m_World.RunFrames(1);
  EXPECT_EQ(m_Ran, (std::vector<std::string>{"once"}));
}

}  // namespace
}  // namespace BrindleSDKSlim
