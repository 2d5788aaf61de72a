/*
 * Builds pooled analytics payloads by hand and checks what comes out: colon-joined paths, typed
 * key-value pairs and dictionaries, and the pool that lends the objects. A payload starts as
 * pooled pairs or path entries, goes into a pooled list, and is turned by a container or a
 * conversion helper into the form a service takes. Misuse, such as a missing list or an unknown
 * type, is expected to leave one log line and not to throw. The two tests at the end work on pools
 * of their own and not on the shared ones behind CreatePooled.
 */
#include <gtest/gtest.h>

#include <set>

#include "sdk/Analytics/EventNameObjectPair.h"
#include "sdk/Analytics/EventsSO.h"
#include "sdk/Analytics/GADataContainer.h"
#include "sdk/Analytics/ModuleUtils.h"
#include "sdk/Analytics/PooledList.h"
#include "sdk/Analytics/TimedPool.h"
#include "sdk/Analytics/kv.h"
#include "tests/support/LogCapture.h"

namespace BrindleSDKSlim {
namespace {

struct Token : TimedPoolObject<Token> {
  // Gives the tests a way to draw from a pool they choose, so that they can watch a single object
  // leave it and come back.
  static Token* Take(TimedPool& i_Pool) { return createObject(i_Pool); }
};

// A pool on a hand-driven clock whose recycler never wakes by itself.
struct ManualPool {
  double now = 0.0;
  // The clock lambda holds this, so a ManualPool must stay where it was built. A test moves time
  // by writing now and then calls RecyclePass itself.
  TimedPool pool{{[this] { return now; }, std::chrono::hours(1)}};
};

TEST(EventPayloads, PathsSkipNullsAndNameBlankElements) {
  const GAData* entry = GAData::CreatePooled("a", std::nullopt, "c", std::nullopt, std::nullopt, 3);
  EXPECT_EQ(entry->Category, "a:c");
  EXPECT_EQ(entry->Value, 3);
  // Blank text is not the same as no text: nullopt drops the element, while two spaces keep its
  // place as "null".
  EXPECT_EQ(GAData::CreatePooled("a", "  ", "c", std::nullopt, std::nullopt, 0)->Category, "a:null:c");

  Engine::Testing::LogCapture log;
  std::vector<GAData*>& entries = GADataListPooled::CreatePooled();
  entries.push_back(GAData::CreatePooled("1", "2", "3", "4", "5", 0));
  // The sixth element goes straight into the list after creation, so the limit of five is met only
  // in ConvertEventData. It logs one line and still joins all six.
  entries.front()->m_CategoryList->push_back("6");
  GADataContainer* container = GADataContainer::CreatePooled(&entries);
  container->ConvertEventData(EventsSO::WithDefaultNames(), ePartners::Tarnel);
  EXPECT_EQ(container->Entries->front()->Category, "1:2:3:4:5:6");
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines().front().find("Too many elements for GA. Max should be 5"), std::string::npos);
}

TEST(EventPayloads, ContainersWithoutEntriesSayWhatIsWrong) {
  Engine::Testing::LogCapture log;
  const GADataContainer* container = GADataContainer::CreatePooled(nullptr);
  ASSERT_NE(container->Entries, nullptr);
  // A null list is replaced by an empty one, so readers of Entries need no null check.
  EXPECT_TRUE(container->Entries->empty());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("Something is wrong. Created a GameAnalytics Data List without elements"),
            std::string::npos);
}

TEST(EventPayloads, ListsAndDictionariesAreHandedOutEmpty) {
  for (int i = 0; i < 40; ++i) {
    DetailsList& list = EventNameObjectPairListPooled::CreatePooled();
    EXPECT_TRUE(list.empty());
    // The list and the map are filled after their checks, so one that came round again with old
    // content would fail a later round.
    list.push_back(EventNameObjectPair::CreatePooled("k", std::int32_t{i}));
    StringObjectMap& map = StringObjectDictionary::CreatePooled();
    EXPECT_TRUE(map.Empty());
    map.Set("k", true);
  }
}

TEST(EventPayloads, KeyValuesKeepTheirKindOrGiveNoPair) {
  const kv flag = kvHelper::kv("won", true);
  EXPECT_TRUE(flag.IsString);
  EXPECT_EQ(flag.valueString, "True");
  const kv five = kvHelper::kv("n", 5);
  EXPECT_TRUE(five.IsLong);
  // The int 5 is held as a 64-bit value, so the expected value must be std::int64_t too.
  EXPECT_EQ(five.ToKeyValuePair()->OriginalValue, AnalyticsValue(std::int64_t{5}));
  // 0.5 is exact both as float and as double, so widening it cannot upset the equality.
  EXPECT_EQ(kvHelper::kv("x", 0.5f).ToTuple()->second, AnalyticsValue(0.5));
  kv none = five;
  none.ClearValues();
  EXPECT_EQ(none.ToKeyValuePair(), nullptr);
  EXPECT_FALSE(none.ToTuple());
}

TEST(EventPayloads, ObjectDictionariesFollowTheServicesRules) {
  DetailsList& details = EventNameObjectPairListPooled::CreatePooled();
  for (auto& [name, value] : std::vector<NamedValue>{{"flag", true},
                                                     {"n", std::int32_t{7}},
                                                     {"big", std::int64_t{9}},
                                                     {"empty", std::string()},
                                                     {"none", std::monostate{}}})
    details.push_back(EventNameObjectPair::CreatePooled(name, value));
  // With true, bool and 64-bit values turn into text while 32-bit ones stay numbers. The empty
  // text comes back as "empty", and the value of kind none gets no key at all.
  const StringObjectMap& ga = ModuleUtils::StringObjectPairToDictionaryStringObject(&details, true);
  EXPECT_EQ(*ga.Find("flag"), AnalyticsValue(std::string("True")));
  EXPECT_EQ(*ga.Find("n"), AnalyticsValue(std::int32_t{7}));
  EXPECT_EQ(*ga.Find("big"), AnalyticsValue(std::string("9")));
  EXPECT_EQ(*ga.Find("empty"), AnalyticsValue(std::string("empty")));
  EXPECT_EQ(ga.Find("none"), nullptr);
  const StringObjectMap& plain = ModuleUtils::StringObjectPairToDictionaryStringObject(&details, false);
  EXPECT_EQ(*plain.Find("flag"), AnalyticsValue(true));
  EXPECT_EQ(*plain.Find("big"), AnalyticsValue(std::int64_t{9}));
  EXPECT_EQ(*plain.Find("empty"), AnalyticsValue(std::string("empty")));
  const StringStringMap& texts = ModuleUtils::StringObjectPairToDictionaryStringString(&details);
  // The text dictionary drops nothing: empty text stays empty, and a missing value keeps its key
  // with nullopt.
  EXPECT_EQ(*texts.Find("empty"), std::optional<std::string>(""));
  EXPECT_EQ(*texts.Find("none"), std::nullopt);
  EXPECT_EQ(*texts.Find("flag"), std::optional<std::string>("True"));
}

TEST(TimedPool, AnObjectComesBackOnlyFifteenSecondsAfterItWasHandedOut) {
  ManualPool manual;
  Token* first = Token::Take(manual.pool);
  manual.now = 14.9;
  manual.pool.RecyclePass();
  // This second token leaves at 14.9 and is not due before 29.9, so at 15.0 only the first one can
  // come back.
  EXPECT_NE(Token::Take(manual.pool), first);
  manual.now = 15.0;
  manual.pool.RecyclePass();
  EXPECT_EQ(Token::Take(manual.pool), first);
}

TEST(TimedPool, ATypeWithoutAPrototypeGivesNoObject) {
  Engine::Testing::LogCapture log;
  TimedPool pool;
  EXPECT_EQ(pool.CreateObject<Token>(), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("Ensure that you have register such type before usage."), std::string::npos);
}

}  // namespace
}  // namespace BrindleSDKSlim
