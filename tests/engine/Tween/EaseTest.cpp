/*
 * Checks the easing functions against worked values, at both ends and outside the 0 to 1 range,
 * and the lookup of an ease by name.
 */
#include <gtest/gtest.h>

#include "engine/Tween/Ease.h"

namespace Engine {
namespace {

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

// Reference values of the standard formulas.
TEST(TweenEase, KnownPoints) {
  // For the power eases the first half of InOut is In(2t) / 2, so InOutQuad at 0.25 is 0.5 * 0.5 /
  // 2 = 0.125, and the second half mirrors it, giving 1 - 0.125 = 0.875 at 0.75. Elastic and Back
  // pass below 0 and above 1, so results must not be clamped.
  const EasePoint points[] = {
      {Ease::Linear, 0.3f, 0.3f},           {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},    {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.75f, 0.984375f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.1339746f},     {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.5f, 1.015625f},  {Ease::InOutElastic, 0.5f, 0.5f},
      {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.5f, 0.5f},        {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},    {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  for (const EasePoint& p : points) {
    EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-5f)
        << "ease " << static_cast<int>(p.ease) << " at " << p.t;
  }
}

TEST(TweenEase, EveryEaseStartsAtZeroEndsAtOneAndClampsItsInput) {
  // Walks the enum by value, so an ease placed after InOutBounce is not covered. The ends need
  // care: InExpo's plain 2^(10t - 10) is about 0.001 at t = 0, far outside the tolerance.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const Ease ease = static_cast<Ease>(e);
    EXPECT_NEAR(Evaluate(ease, 0.f), 0.f, 1e-6f) << e;
    EXPECT_NEAR(Evaluate(ease, 1.f), 1.f, 1e-6f) << e;
    EXPECT_NEAR(Evaluate(ease, -2.f), 0.f, 1e-6f) << e;
    EXPECT_NEAR(Evaluate(ease, 3.f), 1.f, 1e-6f) << e;
  }
}

TEST(TweenEase, NamesReadBackToTheirEase) {
  EXPECT_EQ(EaseFromName("Linear"), Ease::Linear);
  EXPECT_EQ(EaseFromName("InOutQuad"), Ease::InOutQuad);
  EXPECT_EQ(EaseFromName("InOutBounce"), Ease::InOutBounce);
  // Matching is case-sensitive, and an unknown name gives no ease instead of a default.
  EXPECT_EQ(EaseFromName("inoutquad"), std::nullopt);
  EXPECT_EQ(EaseFromName(""), std::nullopt);
}

}  // namespace
}  // namespace Engine
