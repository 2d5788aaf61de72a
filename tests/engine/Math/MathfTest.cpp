/*
 * Compares the scalar helpers of Mathf with results worked out for literal inputs. The wrapping
 * and angle cases run from small tables, and the other helpers are called directly. The tests
 * share no state, and only the smoothing test feeds one call's results into the next.
 */
#include <gtest/gtest.h>

#include "engine/Math/Mathf.h"

namespace Engine {
namespace {

// Repeat wraps into 0 up to but excluding length, so -1 over 3 gives 2. PingPong turns back at
// length: 4 lies 1 past the turn at 3, which gives 2.
TEST(Mathf, WrappingHelpers) {
  struct Case {
    float t, length, repeat, pingPong;
  } cases[] = {
      {0.f, 3.f, 0.f, 0.f}, {2.5f, 3.f, 2.5f, 2.5f}, {3.f, 3.f, 0.f, 3.f},
      {4.f, 3.f, 1.f, 2.f}, {-1.f, 3.f, 2.f, 1.f},   {7.5f, 3.f, 1.5f, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat);
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong);
  }
}

// The raw difference is brought within half a turn: 10 to 350 is 340, less 360 gives -20. An exact
// half turn is +180, even for 90 to -90.
TEST(Mathf, DeltaAngleTakesTheShortWay) {
  struct Case {
    float from, to, expected;
  } cases[] = {{0.f, 90.f, 90.f},   {10.f, 350.f, -20.f}, {350.f, 10.f, 20.f}, {0.f, 180.f, 180.f},
               {0.f, 540.f, 180.f}, {-720.f, 30.f, 30.f}, {90.f, -90.f, 180.f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.from, c.to), c.expected) << c.from << "->" << c.to;
}

TEST(Mathf, InterpolationAndMapping) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.f, 4.f, 1.5f), 4.f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.f, 4.f, -1.f), 2.f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.f, 4.f, 1.5f), 5.f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.f, 4.f, 3.f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(4.f, 2.f, 3.5f), 0.25f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.f, 4.f, 9.f), 1.f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.f, 2.f, 9.f), 0.f);
  EXPECT_FLOAT_EQ(Mathf::Remap(5.f, 0.f, 10.f, 100.f, 200.f), 150.f);
  // Remap does not clamp: 20 is twice the input span, so 100 + 2 * 100 = 300.
  EXPECT_FLOAT_EQ(Mathf::Remap(20.f, 0.f, 10.f, 100.f, 200.f), 300.f);
  EXPECT_FLOAT_EQ(Mathf::Remap(1.f, 3.f, 3.f, 7.f, 9.f), 7.f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.5f), 0.f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.f, 5.f, 1.5f), 2.5f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(5.f, 1.f, 1.5f), 3.5f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.f, 2.f, 10.f), 2.f);
  EXPECT_FLOAT_EQ(Mathf::Sign(0.f), 1.f);
  EXPECT_FLOAT_EQ(Mathf::Sign(-0.1f), -1.f);
  EXPECT_NEAR(Mathf::k_Deg2Rad * 180.f, 3.14159265f, 1e-6f);
  EXPECT_NEAR(Mathf::k_Rad2Deg * Mathf::k_Pi, 180.f, 1e-4f);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
  EXPECT_TRUE(Mathf::Approximately(1.f, 1.f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.f, 1.001f));
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 10.f));
  EXPECT_TRUE(Mathf::Approximately(0.f, 1e-7f));
}

TEST(Mathf, SmoothDampArrivesWithoutOvershoot) {
  for (float target : {10.f, -10.f}) {
    float value = 0.f, velocity = 0.f;
    for (int frame = 0; frame < 120; ++frame) {
      // SmoothDamp updates velocity in place, so the same variable must be passed on every frame
      // for the motion to build up and settle.
      const float next = Mathf::SmoothDamp(value, target, velocity, 0.3f, 1.f / 60.f);
      ASSERT_LE(std::fabs(next - 0.f), std::fabs(target) + 1e-4f);  // never past the target
      ASSERT_GE(std::fabs(next), std::fabs(value) - 1e-4f);         // always towards it
      value = next;
    }
    EXPECT_NEAR(value, target, 0.05f);
  }
  // The speed limit caps each step.
  float value = 0.f, velocity = 0.f;
  // A limit of 5 over a step of 0.1 allows a move of at most 0.5.
  value = Mathf::SmoothDamp(value, 100.f, velocity, 0.1f, 0.1f, 5.f);
  EXPECT_LE(value, 0.5f + 1e-4f);
  EXPECT_GT(value, 0.f);
}

}  // namespace
}  // namespace Engine
