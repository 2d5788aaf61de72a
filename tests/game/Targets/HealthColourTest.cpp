/*
 * Measures whether the configured balloon colours can be told apart from each other and from the
 * level backgrounds. A colour goes from sRGB through linear light to L*a*b* in ToLab, and
 * DeltaE2000 turns two such values into one perceived distance. The first test checks that
 * arithmetic against known results, so that the second can rely on it when it compares the loaded
 * configuration with the two minimum distances. Changing a health colour or a palette background
 * can therefore fail the second test without any code change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "engine/Data/Assets.h"
#include "engine/Math/Color.h"
#include "game/Assembly/GameConfiguration.h"
#include "game/Config/GameConfig.h"

namespace Popfall {
namespace {

// Two health colours closer than this, or a balloon this close to the level's background, are
// hard to tell apart on a small screen in a hurry. CIEDE2000: about 2 is a just-noticeable
// difference, 20 reads as another colour at a glance.
constexpr double k_MinHealthDistance = 20.0;
constexpr double k_MinBackgroundDistance = 25.0;

// L is lightness from 0 to 100; a runs from green to red and b from blue to yellow, and both are 0
// for a neutral grey.
struct Lab {
  double L, a, b;
};

// Undoes the sRGB transfer curve for a channel from 0 to 1. Near black the curve is a straight
// line, which is why small values are divided instead of raised to a power.
double Linear(double i_Channel) {
  return i_Channel <= 0.04045 ? i_Channel / 12.92 : std::pow((i_Channel + 0.055) / 1.055, 2.4);
}

// sRGB (D65) to CIE L*a*b*.
Lab ToLab(const Engine::Color& i_Colour) {
  const double r = Linear(i_Colour.r), g = Linear(i_Colour.g), b = Linear(i_Colour.b);
  // Divides by the white point, so white gives about 1 in x, y and z, and from that L = 116 - 16 =
  // 100 with a and b near 0.
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  // The straight piece replaces the cube root for dark values, where the root is too steep. Both
  // give about 0.207 at the threshold, so there is no jump.
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
  return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double Radians(double i_Degrees) { return i_Degrees * std::numbers::pi / 180.0; }
double Degrees(double i_Radians) { return i_Radians * 180.0 / std::numbers::pi; }

// Takes b before a, as atan2 expects. The angle is moved into 0 to 360: b = -1 with a = 0 gives
// -90 and returns 270. A colour without chroma has no hue and gets 0.
double HueDegrees(double i_B, double i_A) {
  if (i_A == 0.0 && i_B == 0.0) return 0.0;
  const double h = Degrees(std::atan2(i_B, i_A));
  return h < 0.0 ? h + 360.0 : h;
}

// CIEDE2000 colour difference (Sharma, Wu and Dalal's formulation).
double DeltaE2000(const Lab& i_P, const Lab& i_Q) {
  const double pow25_7 = std::pow(25.0, 7.0);
  const double cMean = (std::hypot(i_P.a, i_P.b) + std::hypot(i_Q.a, i_Q.b)) / 2.0;
  // Close to 0.5 for greyish colours and close to 0 for vivid ones, so it stretches the a axis
  // mainly near grey.
  const double g = 0.5 * (1.0 - std::sqrt(std::pow(cMean, 7.0) / (std::pow(cMean, 7.0) + pow25_7)));
  const double a1 = (1.0 + g) * i_P.a, a2 = (1.0 + g) * i_Q.a;
  const double c1 = std::hypot(a1, i_P.b), c2 = std::hypot(a2, i_Q.b);
  const double h1 = HueDegrees(i_P.b, a1), h2 = HueDegrees(i_Q.b, a2);
  // If either colour has no chroma its hue means nothing, so the hue difference is taken as 0 and
  // the sum below simply keeps the other colour's hue.
  const bool grey = c1 * c2 == 0.0;
  double dh = grey ? 0.0 : h2 - h1;
  // Takes the short way round the circle: hues 350 and 10 give -340, which becomes 20.
  if (dh > 180.0) dh -= 360.0;
  if (dh < -180.0) dh += 360.0;
  const double dL = i_Q.L - i_P.L;
  const double dC = c2 - c1;
  const double dH = 2.0 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2.0));
  const double lMean = (i_P.L + i_Q.L) / 2.0;
  const double cpMean = (c1 + c2) / 2.0;
  double hMean = h1 + h2;
  if (!grey) {
    // The mean hue must lie on the short arc too. For 350 and 10 the plain mean would be 180, on
    // the opposite side; the last branch gives (360 - 360) / 2 = 0.
    if (std::abs(h1 - h2) <= 180.0)
      hMean = (h1 + h2) / 2.0;
    else
      hMean = h1 + h2 < 360.0 ? (h1 + h2 + 360.0) / 2.0 : (h1 + h2 - 360.0) / 2.0;
  }
  const double t = 1.0 - 0.17 * std::cos(Radians(hMean - 30.0)) + 0.24 * std::cos(Radians(2.0 * hMean)) +
                   0.32 * std::cos(Radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(Radians(4.0 * hMean - 63.0));
  // Peaks at hue 275, in the blues, and fades quickly on either side. Through rT it ties the
  // chroma and hue differences together there.
  const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
  const double rC = 2.0 * std::sqrt(std::pow(cpMean, 7.0) / (std::pow(cpMean, 7.0) + pow25_7));
  // Equals 1 at a mean lightness of 50 and grows towards black and white, where the same lightness
  // step then counts for less.
  const double sL = 1.0 + 0.015 * std::pow(lMean - 50.0, 2.0) / std::sqrt(20.0 + std::pow(lMean - 50.0, 2.0));
  const double sC = 1.0 + 0.045 * cpMean;
  const double sH = 1.0 + 0.015 * cpMean * t;
  const double rT = -std::sin(Radians(2.0 * dTheta)) * rC;
  return std::sqrt(std::pow(dL / sL, 2.0) + std::pow(dC / sC, 2.0) + std::pow(dH / sH, 2.0) +
                   rT * (dC / sC) * (dH / sH));
}

TEST(HealthColour, TheDistanceAgreesWithPublishedPairs) {
  struct Pair {
    Lab p, q;
    double expected;
  };
  // The second pair starts from a pure grey and so runs the branch for colours without a hue.
  const Pair pairs[] = {{{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
                        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
                        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
                        {{50.0, 2.5, 0.0}, {61.0, -5.0, 29.0}, 22.8977}};
  for (const Pair& pair : pairs) {
    EXPECT_NEAR(DeltaE2000(pair.p, pair.q), pair.expected, 1e-4);
    // Swapping the colours flips the signs of the chroma and hue differences together, so their
    // product and the distance must stay the same.
    EXPECT_NEAR(DeltaE2000(pair.q, pair.p), pair.expected, 1e-4);
  }
  const Lab white = ToLab(Engine::Color::White());
  // The tolerance is needed because the matrix and white point are rounded, so white does not land
  // exactly on 100, 0, 0.
  EXPECT_NEAR(white.L, 100.0, 0.05);
  EXPECT_NEAR(white.a, 0.0, 0.05);
  EXPECT_NEAR(white.b, 0.0, 0.05);
}

TEST(HealthColour, EveryHealthStandsApartFromEveryOtherAndFromEveryPalettesBackground) {
  // Set before the configuration is loaded, and built from the source directory so that the
  // working directory does not matter.
  Engine::Assets::SetRoot(std::filesystem::path(POPFALL_SOURCE_DIR) / "assets");
  std::string error;
  ASSERT_TRUE(LoadGameConfiguration(error)) << error;
  const GamePlayVariablesEditor& gamePlay = GameConfig::Instance().GamePlay;
  // Without these two checks an empty table would let the loops below pass without comparing
  // anything.
  ASSERT_EQ(gamePlay.ObstacleDataDictionary.size(), 11u);
  ASSERT_FALSE(gamePlay.PaletteDictionary.empty());
  for (const auto& [key, data] : gamePlay.ObstacleDataDictionary) {
    const Lab colour = ToLab(data.Color);
    for (const auto& [otherKey, other] : gamePlay.ObstacleDataDictionary) {
      // Compares each pair once, 55 pairs for 11 entries, and skips an entry against itself, whose
      // distance of 0 would fail.
      if (otherKey <= key) continue;
      EXPECT_GE(DeltaE2000(colour, ToLab(other.Color)), k_MinHealthDistance)
          << "health " << data.HealthAmount << " and " << other.HealthAmount;
    }
    for (const auto& [index, palette] : gamePlay.PaletteDictionary) {
      Engine::Color background;
      ASSERT_TRUE(Engine::Color::FromHex(palette.BGMaterial.c_str(), background)) << palette.BGMaterial;
      EXPECT_GE(DeltaE2000(colour, ToLab(background)), k_MinBackgroundDistance)
          << "health " << data.HealthAmount << " on palette " << index;
    }
  }
}

}  // namespace
}  // namespace Popfall
