/*
 * Evaluates animation curves at chosen times and compares the results with values worked out by
 * hand from cubic Hermite interpolation. A table of cases drives one parameterised test, covering
 * tangents on either side of a key, times outside the keys, stepped segments and unsorted input.
 * Separate tests cover the factory functions and the insertion of keys.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <limits>

#include "engine/Math/AnimationCurve.h"

namespace Engine {
namespace {

// An infinite tangent on either end of a segment turns it into a step: the left key's value holds
// until the time of the right key.
constexpr float k_Inf = std::numeric_limits<float>::infinity();

// One row of the table. The name appears in failure messages and is also turned into the test's
// name, so it has to be unique.
struct CurveCase {
  const char* name;
  std::vector<Keyframe> keys;
  float time;
  float expected;
};

class CurveValues : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, Evaluate) {
  const CurveCase& c = GetParam();
  EXPECT_NEAR(AnimationCurve(c.keys).Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

// Keys are {time, value, inTangent, outTangent}. The decoy tangents (99) sit where a curve that
// read the wrong side of a key would pick them up.
INSTANTIATE_TEST_SUITE_P(
    AnimationCurve, CurveValues,
    ::testing::Values(
        CurveCase{"no keys", {}, 0.5f, 0.f}, CurveCase{"single key", {{1.f, 3.f, 0.f, 0.f}}, -5.f, 3.f},
        CurveCase{"flat tangents, middle", {{0.f, 0.f, 99.f, 0.f}, {1.f, 1.f, 0.f, 99.f}}, 0.5f, 0.5f},
        CurveCase{"flat tangents, quarter", {{0.f, 0.f, 99.f, 0.f}, {1.f, 1.f, 0.f, 99.f}}, 0.25f, 0.15625f},
        // h = 2 scales the tangents: m0 = 2 * 2 = 4, h10(0.5) = 0.125.
        CurveCase{
            "left out tangent, scaled by span", {{0.f, 0.f, 99.f, 2.f}, {2.f, 0.f, 0.f, 99.f}}, 1.f, 0.5f},
        // m1 = 2 * 2 = 4, h11(0.5) = -0.125.
        CurveCase{
            "right in tangent, scaled by span", {{0.f, 0.f, 99.f, 0.f}, {2.f, 0.f, 2.f, 99.f}}, 1.f, -0.5f},
        CurveCase{"matching slopes are a line", {{1.f, 2.f, 0.f, 4.f}, {3.f, 10.f, 4.f, 0.f}}, 2.5f, 8.f},
        CurveCase{
            "at a middle key", {{0.f, 0.f, 0.f, 5.f}, {1.f, 7.f, 5.f, -3.f}, {2.f, 1.f, 0.f, 0.f}}, 1.f, 7.f},
        CurveCase{
            "second segment", {{0.f, 0.f, 0.f, 0.f}, {1.f, 2.f, 0.f, 0.f}, {3.f, 4.f, 0.f, 0.f}}, 2.f, 3.f},
        CurveCase{"before the first key", {{1.f, 5.f, 0.f, 10.f}, {2.f, 9.f, 0.f, 0.f}}, 0.f, 5.f},
        CurveCase{"after the last key", {{1.f, 5.f, 0.f, 0.f}, {2.f, 9.f, 10.f, 0.f}}, 7.f, 9.f},
        CurveCase{"infinite out tangent steps", {{0.f, 1.f, 0.f, k_Inf}, {1.f, 5.f, 0.f, 0.f}}, 0.99f, 1.f},
        CurveCase{"infinite in tangent steps", {{0.f, 1.f, 0.f, 0.f}, {1.f, 5.f, -k_Inf, 0.f}}, 0.5f, 1.f},
        CurveCase{
            "step reaches the next key on it", {{0.f, 1.f, 0.f, k_Inf}, {1.f, 5.f, 0.f, 0.f}}, 1.f, 5.f},
        CurveCase{"unsorted keys are sorted", {{2.f, 9.f, 0.f, 0.f}, {0.f, 1.f, 0.f, 0.f}}, 2.f, 9.f}),
    [](const auto& i_Info) {
      // GoogleTest accepts only letters, digits and underscores here, so "no keys" becomes
      // "no_keys". Two names that differ only in punctuation would collide.
      std::string name = i_Info.param.name;
      // std::isalnum is undefined for negative values, which a plain char can hold, hence the
      // cast.
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(AnimationCurve, FactoriesMatchTheirShapes) {
  const AnimationCurve linear = AnimationCurve::Linear(1.f, 10.f, 3.f, 20.f);
  // The slope is (20 - 10) / (3 - 1) = 5, so time 1.5 gives 10 + 0.5 * 5 = 12.5. Times outside 1
  // to 3 give the value of the nearer end.
  EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 12.5f);
  EXPECT_FLOAT_EQ(linear.Evaluate(2.f), 15.f);
  EXPECT_FLOAT_EQ(linear.Evaluate(0.f), 10.f);
  EXPECT_FLOAT_EQ(linear.Evaluate(4.f), 20.f);

  const AnimationCurve ease = AnimationCurve::EaseInOut(0.f, 0.f, 2.f, 4.f);
  EXPECT_FLOAT_EQ(ease.Evaluate(1.f), 2.f);
  // Time 0.5 is a quarter of the span. With flat tangents the blend is 3 * 0.25^2 - 2 * 0.25^3 =
  // 0.15625, scaled by the rise of 4.
  EXPECT_NEAR(ease.Evaluate(0.5f), 4.f * 0.15625f, 1e-5f);
  EXPECT_EQ(ease.Keys()[0].outTangent, 0.f);
  EXPECT_EQ(ease.Keys()[1].inTangent, 0.f);

  EXPECT_FLOAT_EQ(AnimationCurve::Constant(3.f).Evaluate(-100.f), 3.f);
  EXPECT_FLOAT_EQ(AnimationCurve::Constant(3.f).Evaluate(100.f), 3.f);
  // A zero-length span is one key, not a division by zero.
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(1.f, 2.f, 1.f, 8.f).Evaluate(1.f), 2.f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
  AnimationCurve curve = AnimationCurve::Linear(0.f, 0.f, 2.f, 2.f);
  // The first key added belongs between the two existing ones and the second before them all, so
  // appending would break the order in both cases.
  curve.AddKey({1.f, 10.f, 0.f, 0.f});
  curve.AddKey({-1.f, 4.f, 0.f, 0.f});
  ASSERT_EQ(curve.Keys().size(), 4u);
  for (std::size_t i = 1; i < curve.Keys().size(); ++i)
    EXPECT_LT(curve.Keys()[i - 1].time, curve.Keys()[i].time);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.f), 10.f);
  // The key added at -1 is now the first, so earlier times take its value.
  EXPECT_FLOAT_EQ(curve.Evaluate(-2.f), 4.f);
}

}  // namespace
}  // namespace Engine
