#include "engine/Core/RecentRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

// Long runs keep the latest records in storage taken once: the oldest half goes when it fills.
TEST(RecentRecords, KeepsTheLatestInOrderWithoutEverGrowingItsStorage) {
  RecentRecords<std::string, 8> records;
  const std::string* storage = records.All().data();
  for (int i = 0; i < 21; ++i) records.Add("r" + std::to_string(i));

  // The 21st record found it full again: r16 to r19 stayed, r20 joined them.
  ASSERT_EQ(records.All().size(), 5u);
  EXPECT_EQ(records.All().front(), "r16");
  EXPECT_EQ(records.All().back(), "r20");
  EXPECT_EQ(records.All().data(), storage);
  EXPECT_EQ(records.All().capacity(), 8u);

  records.Clear();
  EXPECT_TRUE(records.All().empty());
}

}  // namespace
}  // namespace Engine
