/*
 * Pins the JSON text of a level record, how incomplete or mistyped text is read back, and the
 * limits that its getters and setters apply.
 */
#include <gtest/gtest.h>

#include "sdk/Foundation/LevelData.h"

namespace BrindleSDKSlim {
namespace {

TEST(LevelData, JsonHasTheTwelveFieldsInOrderCompactly) {
  LevelData data;
  data.m_LevelName = "Level 3";
  data.m_LevelNumber = 23;
  data.m_LevelDuration = 90;
  data.m_LevelProgress = 100;
  data.m_ContinueAmount = 1;
  data.m_LevelCount = 7;
  // An exact text comparison also fixes the field order and the absence of spaces. Fields not set
  // above show their defaults, such as a loop of 1.
  EXPECT_EQ(
      data.ToJsonText(),
      "{\"m_OverrideDefaultLevelData\":false,\"m_LevelName\":\"Level 3\",\"m_LevelDifficulty\":\"normal\","
      "\"m_LevelType\":\"normal\",\"m_GameMode\":\"normal\",\"m_LevelNumber\":23,\"m_LevelRandom\":false,"
      "\"m_LevelLoop\":1,\"m_LevelDuration\":90,\"m_LevelProgress\":100,\"m_ContinueAmount\":1,"
      "\"m_LevelCount\":7}");
  EXPECT_EQ(LevelData::FromJsonText(data.ToJsonText()), data);
}

TEST(LevelData, AbsentFieldsKeepDefaultsAndWrongTypesRejectTheRecord) {
  const auto partial = LevelData::FromJsonText("{\"m_LevelNumber\":4}");
  ASSERT_TRUE(partial.has_value());
  EXPECT_EQ(partial->LevelNumber(), 4);
  EXPECT_EQ(partial->GameMode(), "normal");
  EXPECT_EQ(partial->LevelLoop(), 1);
  // A number is not accepted as a boolean, and one bad field rejects the whole record.
  EXPECT_FALSE(LevelData::FromJsonText("{\"m_LevelRandom\":1}").has_value());
  // 99999999999 is above 2147483647, the largest 32-bit int; it must be refused, not wrapped.
  EXPECT_FALSE(LevelData::FromJsonText("{\"m_LevelDuration\":99999999999}").has_value());
}

TEST(LevelData, SettersClampAndSkipEmptyValues) {
  LevelData data;
  data.SetMandatoryDataOnEnd(12, 140, 2);
  EXPECT_EQ(data.LevelProgress(), 100);
  // Written past the setter, so the getter itself must clamp: -3 reads as 0.
  data.m_LevelProgress = -3;
  EXPECT_EQ(data.LevelProgress(), 0);
  data.m_LevelLoop = 0;
  EXPECT_EQ(data.LevelLoop(), 1);
  // Empty texts leave the old value. The loop held 0 from the direct write, so the stored 1 shows
  // that -4 is raised to 1, not skipped.
  data.SetOptionalData("A", "", "boss", std::nullopt, -4);
  EXPECT_EQ(data.LevelName(), "A");
  EXPECT_EQ(data.LevelDifficult(), "normal");
  EXPECT_EQ(data.LevelType(), "boss");
  EXPECT_EQ(data.m_LevelLoop, 1);
  data.SetOptionalData("", "", "", true, 3);
  EXPECT_EQ(data.LevelName(), "A");
  EXPECT_TRUE(data.LevelRandom());
  EXPECT_EQ(data.LevelLoop(), 3);
}

}  // namespace
}  // namespace BrindleSDKSlim
