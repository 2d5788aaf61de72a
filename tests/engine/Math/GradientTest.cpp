#include <gtest/gtest.h>

#include "engine/Math/Gradient.h"

namespace Engine {
namespace {

void ExpectColor(const Color& i_Actual, const Color& i_Expected) {
  EXPECT_NEAR(i_Actual.r, i_Expected.r, 1e-5f);
  EXPECT_NEAR(i_Actual.g, i_Expected.g, 1e-5f);
  EXPECT_NEAR(i_Actual.b, i_Expected.b, 1e-5f);
  EXPECT_NEAR(i_Actual.a, i_Expected.a, 1e-5f);
}

TEST(Gradient, DefaultsToOpaqueWhite) {
  const Gradient gradient;
  for (float t : {-1.f, 0.f, 0.5f, 1.f, 2.f}) ExpectColor(gradient.Evaluate(t), Color::White());
  // Empty key lists fall back the same way.
  ExpectColor(Gradient({}, {}).Evaluate(0.3f), Color::White());
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
  // Keys deliberately out of order; the colour keys' own alpha must not leak into the result.
  const Gradient gradient({{Color(0.f, 0.f, 1.f, 0.2f), 0.8f}, {Color::Red(), 0.2f}},
                          {{1.f, 0.f}, {0.f, 0.5f}, {0.5f, 1.f}});
  struct Case {
    float t;
    Color expected;
  } cases[] = {
      {0.f, {1.f, 0.f, 0.f, 1.f}},  // before the first colour key: clamped
      {0.2f, {1.f, 0.f, 0.f, 0.6f}}, {0.5f, {0.5f, 0.f, 0.5f, 0.f}}, {0.65f, {0.25f, 0.f, 0.75f, 0.15f}},
      {1.f, {0.f, 0.f, 1.f, 0.5f}},  // after the last colour key: clamped
      {3.f, {0.f, 0.f, 1.f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    ExpectColor(gradient.Evaluate(c.t), c.expected);
  }
}

TEST(Gradient, FixedModeHoldsEachKeyUpToItsTime) {
  const Gradient gradient({{Color::Red(), 0.3f}, {Color::Green(), 0.7f}}, {{0.25f, 0.5f}, {0.75f, 1.f}},
                          GradientMode::Fixed);
  ExpectColor(gradient.Evaluate(0.1f), Color::Red().WithAlpha(0.25f));
  ExpectColor(gradient.Evaluate(0.3f), Color::Red().WithAlpha(0.25f));
  ExpectColor(gradient.Evaluate(0.31f), Color::Green().WithAlpha(0.25f));
  ExpectColor(gradient.Evaluate(0.6f), Color::Green().WithAlpha(0.75f));
  ExpectColor(gradient.Evaluate(0.9f), Color::Green().WithAlpha(0.75f));
}

}  // namespace
}  // namespace Engine
