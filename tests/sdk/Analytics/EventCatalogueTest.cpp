/*
 * Checks the path from an event key to the name a service receives. A key is looked up in a table
 * by service and partner, the mapped name or else the key itself is normalised, and text values
 * are converted the same way. Disabling works on the unconverted key.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sdk/Analytics/DisabledEvents.h"
#include "sdk/Analytics/EventNameObjectPair.h"
#include "sdk/Analytics/EventsNamesDefault.h"
#include "sdk/Analytics/EventsSO.h"
#include "sdk/Analytics/ExtendedMethods.h"

namespace BrindleSDKSlim {
namespace {

// Letters are lowered, spaces and dashes become underscores, and other signs are dropped, not
// replaced: "0.99" gives "099". Non-ASCII letters go too, so the Chinese name keeps just its space
// and digit, "_7".
TEST(EventCatalogue, NormalisationTakesEveryStepInOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {"Level Start", "level_start"},
      {"Forest-2", "forest_2"},
      {"0.99", "099"},
      {"ad_ErrCode", "ad_errcode"},
      {"k_Name_Level_Load", "k_name_level_load"},
      {" Big-Win! (x2) ", "_big_win_x2_"},  // case, spaces, dashes and the rest at once
      {"关卡 7", "_7"},
      {"", ""},
  };
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(ExtendedMethods::ToAllowedEventName(input), expected) << input;
}

TEST(EventCatalogue, HoldsNinetyOneKeysNamedAfterThemselves) {
  // The set merges duplicates while the counters do not. As 25 + 45 + 21 = 91 equals the set's
  // size, no key occurs twice.
  std::set<std::string> keys;
  int names = 0, types = 0, values = 0;
  for (const EventEntry& entry : EventsNamesDefault::All()) {
    keys.emplace(entry.Name);
    names += entry.Name.starts_with("k_Name_");
    types += entry.Name.starts_with("k_Type_");
    values += entry.Name.starts_with("k_Value_");
  }
  EXPECT_EQ(keys.size(), 91u);
  EXPECT_EQ(std::tie(names, types, values), std::make_tuple(25, 45, 21));
  EXPECT_EQ(EventsNamesDefault::k_Name_Level_Load.Name, "k_Name_Level_Load");
  EXPECT_EQ(EventsNamesDefault::k_Name_Level_Completed.m_Value, "level_complete");
  EXPECT_EQ(EventsNamesDefault::k_Type_Ads_ErrorCode.m_Value, "ad_ErrCode");
  EXPECT_EQ(EventsNamesDefault::k_Value_Ads_RewardVideo.m_Value, "rewarded");
}

TEST(EventCatalogue, ConversionUsesTheServicesOwnMappingOrTheNormalisedKey) {
  EventsSO table;
  table.m_HashedEvents["k_Name_Level_Start_GameAnalytics_Tarnel"] = "Level Start";
  EXPECT_EQ(EventsSO::getHashedKey("k_Name_Level_Load", eAnalyticsServices::GameAnalytics, ePartners::Tarnel),
            "k_Name_Level_Load_GameAnalytics_Tarnel");
  // Values without a name are written as their numbers.
  EXPECT_EQ(EventsSO::getHashedKey("k", static_cast<eAnalyticsServices>(16), static_cast<ePartners>(3)),
            "k_16_3");
  // The mapped "Level Start" is still normalised. AppMetrica has no entry in this table, so the
  // key itself is normalised below.
  EXPECT_EQ(
      table.ConvertEntryName("k_Name_Level_Start", eAnalyticsServices::GameAnalytics, ePartners::Tarnel),
      "level_start");
  EXPECT_EQ(table.ConvertEntryName("k_Name_Level_Start", eAnalyticsServices::AppMetrica, ePartners::Tarnel),
            "k_name_level_start");
  const EventsSO defaults = EventsSO::WithDefaultNames();
  EXPECT_EQ(
      defaults.ConvertEntryName("k_Type_Ads_ErrorCode", eAnalyticsServices::AppsFlyer, ePartners::Tarnel),
      "ad_errcode");
}

TEST(EventCatalogue, PairsConvertTextValuesAndKeepEveryOtherKind) {
  const EventsSO table = EventsSO::WithDefaultNames();
  struct Case {
    AnalyticsValue value;
    AnalyticsValue converted;
  };
  // Text that is a known key takes its default name, other text is normalised, and numbers,
  // booleans and the empty value pass through unchanged.
  const Case cases[] = {
      {std::string("k_Value_Ads_Watched"), std::string("watched")},
      {std::string("0.99"), std::string("099")},
      {std::string("12"), std::string("12")},
      {std::int32_t{12}, std::int32_t{12}},
      {true, true},
      {std::monostate{}, std::monostate{}},
  };
  for (const Case& c : cases) {
    EventNameObjectPair* pair = EventNameObjectPair::CreatePooled("k_Type_Ads_Result", c.value);
    table.ConvertStringObjectPair(*pair, eAnalyticsServices::AppMetrica, ePartners::Tarnel);
    EXPECT_EQ(pair->ConvertedName, "ad_result");
    EXPECT_EQ(pair->ConvertedValue, c.converted) << ToText(c.value);
    // Conversion fills separate fields, so the same pair can be converted again from its original.
    EXPECT_EQ(pair->OriginalValue, c.value);
  }
}

TEST(EventCatalogue, OnlyTheKeyItselfDisablesAnEvent) {
  // The match is exact and case-sensitive: listing "level_load" does not disable
  // k_Name_Level_Load.
  DisabledEvents disabled{{"level_load", "k_Name_Level_Start"}};
  EXPECT_FALSE(disabled.Contains("k_Name_Level_Load"));
  EXPECT_TRUE(disabled.Contains("k_Name_Level_Start"));
  EXPECT_FALSE(disabled.Contains("k_name_level_start"));
}

}  // namespace
}  // namespace BrindleSDKSlim
