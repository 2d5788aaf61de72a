/*
 * Checks the seeded generator from two sides: that a seed fixes the sequence of draws, and that
 * the draws keep to their ranges and spread evenly. Each test seeds its own generator, so its
 * statistical bounds give the same verdict on every run. Only the last test touches the global
 * instance, which it reseeds before relying on it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include "engine/Math/Random.h"

namespace Engine {
namespace {

TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 200; ++i) {
    const int va = a.Range(0, 1000);
    EXPECT_EQ(va, b.Range(0, 1000));
    EXPECT_EQ(a.Range(-5.f, 5.f), b.Range(-5.f, 5.f));
    differs |= va != c.Range(0, 1000);
    // The result is dropped on purpose: c makes the same kinds of draw as a, so the two are
    // compared at the same place in their sequences.
    c.Range(-5.f, 5.f);
  }
  EXPECT_TRUE(differs);
}

// The sequence for a seed is part of the game's reproducibility (--seed): these values must be the
// same with every compiler and standard library.
TEST(Random, SequenceIsPinnedAcrossPlatforms) {
  // Integers and floats come from one generator, so the six integer draws must stay ahead of the
  // three float draws for the pinned values to hold.
  Random random(1234);
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) ints.push_back(random.Range(0, 100));
  std::vector<float> floats;
  for (int i = 0; i < 3; ++i) floats.push_back(random.Range(10.f, 20.f));
  // Worked out by hand from the engine's raw outputs (std::mt19937 is fully specified).
  EXPECT_EQ(ints, (std::vector<int>{75, 71, 6, 65, 16, 64}));
  const float expected[] = {17.853586196899414f, 17.713600158691406f, 17.799758911132812f};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(floats[i], expected[i]);
}

TEST(Random, IntegerRangeExcludesItsMaximumAndIsEven) {
  Random random(7);
  std::map<int, int> counts;
  // Range(-1, 2) can give -1, 0 or 1, so 30000 draws should put about 10000 in each bin.
  for (int i = 0; i < 30000; ++i) ++counts[random.Range(-1, 2)];
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_EQ(counts.begin()->first, -1);
  EXPECT_EQ(counts.rbegin()->first, 1);
  for (const auto& [value, count] : counts) EXPECT_NEAR(count, 10000, 500) << value;

  EXPECT_EQ(random.Range(5, 5), 5);  // empty range
  EXPECT_EQ(random.Range(5, 2), 5);
  for (int i = 0; i < 1000; ++i) {
    // The span from INT_MIN to INT_MAX does not fit in an int, so computing it in signed
    // arithmetic would overflow.
    const int wide = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
  }
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
  Random random(9);
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 20000; ++i) {
    const float v = random.Range(2.f, 3.f);
    ASSERT_GE(v, 2.f);
    ASSERT_LE(v, 3.f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    // Float ends may come in either order, whereas a reversed integer range just gives its first
    // argument.
    const float reversed = random.Range(3.f, 2.f);
    ASSERT_GE(reversed, 2.f);
    ASSERT_LE(reversed, 3.f);
    const float value = random.Value();
    ASSERT_GE(value, 0.f);
    ASSERT_LE(value, 1.f);
  }
  EXPECT_LT(lo, 2.001f);
  EXPECT_GT(hi, 2.999f);
  EXPECT_EQ(random.Range(4.f, 4.f), 4.f);
}

TEST(Random, CircleAndSpherePoints) {
  Random random(11);
  Vector2 circleSum(0.f);
  Vector3 sphereSum(0.f);
  int circleQuadrants[4] = {};
  for (int i = 0; i < 5000; ++i) {
    const Vector2 p = random.InsideUnitCircle();
    ASSERT_LE(glm::length(p), 1.f + 1e-6f);
    // The index takes 1 for x >= 0 and 2 for y >= 0, so (-0.3, 0.4) counts in bin 2. An even
    // spread gives 1250 a bin.
    ++circleQuadrants[(p.x >= 0.f ? 1 : 0) + (p.y >= 0.f ? 2 : 0)];
    circleSum += p;
    const Vector3 s = random.OnUnitSphere();
    ASSERT_NEAR(glm::length(s), 1.f, 1e-5f);
    sphereSum += s;
  }
  for (int q : circleQuadrants) EXPECT_GT(q, 1000);
  EXPECT_LT(glm::length(circleSum / 5000.f), 0.05f);
  EXPECT_LT(glm::length(sphereSum / 5000.f), 0.05f);
}

TEST(Random, GlobalInstanceRestartsOnSeed) {
  Random::Seed(99);
  const int first = Random::Global().Range(0, 1 << 30);
  const float second = Random::Global().Value();
  Random::Seed(99);
  EXPECT_EQ(Random::Global().Range(0, 1 << 30), first);
  EXPECT_EQ(Random::Global().Value(), second);
  Random local(99);
  EXPECT_EQ(local.Range(0, 1 << 30), first);
}

}  // namespace
}  // namespace Engine
