#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Event.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

TEST(Event, HandlersRunInOrderFromASnapshotTakenAtRaise) {
  Event<int> event;
  std::vector<std::string> calls;
  Subscription second;
  event.Add([&](int i_Value) {
    calls.push_back("first " + std::to_string(i_Value));
    event.Remove(second);                               // still runs in this raise
    event.Add([&](int) { calls.push_back("added"); });  // runs from the next raise
  });
  second = event.Add([&](int) { calls.push_back("second"); });

  event.Raise(1);
  EXPECT_THAT(calls, ElementsAre("first 1", "second"));
  calls.clear();
  event.Raise(2);
  EXPECT_THAT(calls, ElementsAre("first 2", "added"));
}

// A raise from inside a handler sees what the outer raise changed before it began.
TEST(Event, NestedRaiseSeesChangesMadeBeforeItBegan) {
  Event<int> event;
  std::vector<std::string> calls;
  Subscription last;
  event.Add([&](int i_Depth) {
    calls.push_back("outer " + std::to_string(i_Depth));
    if (i_Depth > 0) return;
    event.Remove(last);  // gone for the nested raise, still due in this one
    event.Add([&](int d) { calls.push_back("late " + std::to_string(d)); });
    event.Raise(1);
  });
  last = event.Add([&](int d) { calls.push_back("last " + std::to_string(d)); });

  event.Raise(0);
  EXPECT_THAT(calls, ElementsAre("outer 0", "outer 1", "late 1", "last 0"));
  EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, RemovalIsBySubscriptionAndForgivesStrangers) {
  Event<> event;
  Event<> other;
  int count = 0;
  auto handler = [&] { ++count; };
  const Subscription a = event.Add(handler);
  event.Add(handler);                // added twice runs twice
  event.Remove(other.Add(handler));  // another event's subscription
  event.Remove(Subscription{});
  event.Raise();
  EXPECT_EQ(count, 2);
  event.Remove(a);
  event.Remove(a);
  event.Raise();
  EXPECT_EQ(count, 3);

  Event<> empty;
  empty.Raise();  // nothing to run, nothing happens
  EXPECT_TRUE(empty.Empty());
}

TEST(Event, SubscriptionSetDropsEverythingItHolds) {
  Event<int> a;
  Event<> b;
  int hits = 0;
  {
    SubscriptionSet set;
    set.Add(a, [&](int) { ++hits; });
    set.Add(b, [&] { ++hits; });
    a.Raise(0);
    b.Raise();
    EXPECT_EQ(hits, 2);
    set.Clear();
    EXPECT_EQ(set.Count(), 0u);
    a.Raise(0);
    EXPECT_EQ(hits, 2);
    set.Add(a, [&](int) { ++hits; });
  }  // leaving scope unsubscribes too
  a.Raise(0);
  EXPECT_EQ(hits, 2);
  EXPECT_TRUE(a.Empty());
  EXPECT_TRUE(b.Empty());
}

// Clearing drops every handler; from inside a raise the rest of that raise still runs.
TEST(Event, ClearDropsEveryHandler) {
  Event<> event;
  std::vector<std::string> calls;
  event.Add([&] { calls.push_back("a"); });
  event.Add([&] { calls.push_back("b"); });
  event.Clear();
  event.Raise();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(event.Empty());

  event.Add([&] {
    calls.push_back("clearing");
    event.Clear();
  });
  event.Add([&] { calls.push_back("after"); });
  event.Raise();
  event.Raise();
  EXPECT_THAT(calls, ElementsAre("clearing", "after"));
  EXPECT_TRUE(event.Empty());
}

}  // namespace
}  // namespace Engine
