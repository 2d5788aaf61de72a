// Error lines written on another thread reach the analytics hook's listeners on the main thread.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Core/Log.h"
#include "sdk/Analytics/Clients/DeveloperLogHook.h"

namespace BrindleSDKSlim {
namespace {

TEST(DeveloperLogHook, LinesFromAnyThreadAreRaisedWhereTheyAreDrained) {
  DeveloperLogHook::Install();
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::string> heard;
  const Engine::Subscription subscription =
      DeveloperLogHook::OnLogMessage.Add([&](const std::string& i_Message, const std::string&, eLogType i_Type) {
        // The test expects listeners to run inside Drain on the main thread, which is why heard
        // has no lock.
        EXPECT_EQ(std::this_thread::get_id(), main);
        heard.push_back(i_Message + (i_Type == eLogType::Exception ? " (exception)" : ""));
      });
  std::thread writer([] {
    for (int i = 0; i < 20; ++i) Engine::Log::Error("line {}", i);
    Engine::Log::Logger().critical("gave up");
  });
  for (int i = 0; i < 50; ++i) DeveloperLogHook::Drain();  // drains while the writer writes
  writer.join();
  // After the join no more lines can come, so this drain collects what the loop missed.
  DeveloperLogHook::Drain();
  // The listener captures heard and main by reference, so it must go before they do.
  DeveloperLogHook::OnLogMessage.Remove(subscription);
  // Twenty error lines plus one critical line make 21, in written order; the critical one must
  // arrive as an Exception.
  ASSERT_EQ(heard.size(), 21u);
  EXPECT_EQ(heard.front(), "line 0");
  EXPECT_EQ(heard.back(), "gave up (exception)");
}

}  // namespace
}  // namespace BrindleSDKSlim
