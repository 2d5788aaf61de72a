#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/Render/ParticleRandom.h"

namespace Engine::Test {
namespace {

TEST(ParticleRandomTest, OneSeedGivesOneStreamAndOthersAnother) {
  ParticleRandom a(42), b(42), c(43);
  int differs = 0;
  for (int i = 0; i < 100; ++i) {
    const std::uint32_t x = a.NextUInt();
    EXPECT_EQ(x, b.NextUInt());
    differs += x != c.NextUInt();
  }
  EXPECT_GT(differs, 95);
  a.SetSeed(42);
  b.SetSeed(42);
  EXPECT_EQ(a.NextUInt(), b.NextUInt());
}

// Values stay in their ranges and spread over them: the means of many draws sit in the middle,
// circle points fill the disc (a quarter inside half the radius), sphere points lie on it.
TEST(ParticleRandomTest, DrawsStayInTheirRangesAndSpreadEvenly) {
  ParticleRandom random(7);
  constexpr int k_Draws = 20000;
  double valueSum = 0.0, rangeSum = 0.0;
  int innerDisc = 0;
  Vector3 sphereSum{0.f};
  for (int i = 0; i < k_Draws; ++i) {
    const float value = random.Value();
    ASSERT_GE(value, 0.f);
    ASSERT_LE(value, 1.f);
    valueSum += value;
    const float ranged = random.Range(5.f, -3.f);  // ends in either order
    ASSERT_GE(ranged, -3.f);
    ASSERT_LE(ranged, 5.f);
    rangeSum += ranged;
    const float radius = glm::length(random.InsideUnitCircle());
    ASSERT_LE(radius, 1.f + 1e-5f);
    innerDisc += radius < 0.5f;
    const Vector3 onSphere = random.OnUnitSphere();
    ASSERT_NEAR(glm::length(onSphere), 1.f, 1e-4f);
    sphereSum += onSphere;
  }
  EXPECT_NEAR(valueSum / k_Draws, 0.5, 0.01);
  EXPECT_NEAR(rangeSum / k_Draws, 1.0, 0.05);
  EXPECT_NEAR(static_cast<double>(innerDisc) / k_Draws, 0.25, 0.015);
  EXPECT_LT(glm::length(sphereSum / static_cast<float>(k_Draws)), 0.03f);
}

}  // namespace
}  // namespace Engine::Test
