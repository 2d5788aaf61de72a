/*
 * Turns linear progress into eased progress. Evaluate clamps its input and then either computes
 * the curve in place or passes it to a helper for that curve family. The helpers rely on this
 * clamp, and those that take an Ease treat a value they do not list as the in-out variant, so they
 * should be given only their own family. EaseFromName goes the other way, from text to enumerator,
 * by position in the name table.
 */
#include "engine/Tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float k_Pi = std::numbers::pi_v<float>;
constexpr float k_BackOvershoot = 1.70158f;
constexpr float k_BackInOutOvershoot = k_BackOvershoot * 1.525f;

// In enumeration order.
constexpr std::array<std::string_view, 31> k_Names{
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce"};
// Catches a name added or dropped on one side only. It compares counts, not order, so a swap
// within the table would go unnoticed.
static_assert(static_cast<std::size_t>(Ease::InOutBounce) + 1 == k_Names.size());

// Four parabolas of equal steepness that meet at height 1. Since 7.5625 is 2.75 squared, the first
// reaches 1 at t = 1/2.75. The second is centred on 1.5/2.75, where it dips to 0.75, and is back
// at 1 half a unit of 1/2.75 later; the next two dip to 0.9375 and 0.984375.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In-out variants run the in-curve over the first half and its mirror over the second.
float InOutPower(float t, float p) {
  // The factor 2^(p-1) makes both halves meet at 0.5. For p = 2, t = 0.25 gives 2 * 0.0625 = 0.125
  // and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? std::pow(2.f, p - 1.f) * std::pow(t, p) : 1.f - std::pow(-2.f * t + 2.f, p) / 2.f;
}

float Elastic(Ease e, float t) {
  // The formulas miss the ends slightly, by about 0.0005 for the in-curve at 0, so the ends are
  // returned exactly.
  if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
  constexpr float c4 = 2.f * k_Pi / 3.f;
  constexpr float c5 = 2.f * k_Pi / 4.5f;
  switch (e) {
    case Ease::InElastic:
      return -std::pow(2.f, 10.f * t - 10.f) * std::sin((10.f * t - 10.75f) * c4);
    case Ease::OutElastic:
      return std::pow(2.f, -10.f * t) * std::sin((10.f * t - 0.75f) * c4) + 1.f;
    default:
      return t < 0.5f ? -(std::pow(2.f, 20.f * t - 10.f) * std::sin((20.f * t - 11.125f) * c5)) / 2.f
                      : std::pow(2.f, -20.f * t + 10.f) * std::sin((20.f * t - 11.125f) * c5) / 2.f + 1.f;
  }
}

float Expo(Ease e, float t) {
  // Powers of two never reach zero: the in-curve would start at 2^-10, about 0.001, without this
  // line.
  if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
  switch (e) {
    case Ease::InExpo:
      return std::pow(2.f, 10.f * t - 10.f);
    case Ease::OutExpo:
      return 1.f - std::pow(2.f, -10.f * t);
    default:
      return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
  }
}

float Back(Ease e, float t) {
  constexpr float c1 = k_BackOvershoot;
  constexpr float c3 = c1 + 1.f;
  constexpr float c2 = k_BackInOutOvershoot;
  switch (e) {
    case Ease::InBack:
      // Ends at 1 because c3 - c1 = 1, and runs below zero on the way: t = 0.5 gives about -0.088.
      return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack:
      return 1.f + c3 * std::pow(t - 1.f, 3.f) + c1 * std::pow(t - 1.f, 2.f);
    default:
      return t < 0.5f ? (std::pow(2.f * t, 2.f) * ((c2 + 1.f) * 2.f * t - c2)) / 2.f
                      : (std::pow(2.f * t - 2.f, 2.f) * ((c2 + 1.f) * (t * 2.f - 2.f) + c2) + 2.f) / 2.f;
  }
}

// Arcs of a circle: t = 0.6 on the in-curve gives 1 - sqrt(0.64) = 0.2. Progress beyond 1 would
// put a negative number under the root.
float Circ(Ease e, float t) {
  switch (e) {
    case Ease::InCirc:
      return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
    default:
      return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                      : (std::sqrt(1.f - std::pow(-2.f * t + 2.f, 2.f)) + 1.f) / 2.f;
  }
}

}  // namespace

float Evaluate(Ease i_Ease, float i_T) {
  const float t = std::clamp(i_T, 0.f, 1.f);
  switch (i_Ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.f - std::cos(t * k_Pi / 2.f);
    case Ease::OutSine:
      return std::sin(t * k_Pi / 2.f);
    case Ease::InOutSine:
      return -(std::cos(k_Pi * t) - 1.f) / 2.f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.f - (1.f - t) * (1.f - t);
    case Ease::InOutQuad:
      return InOutPower(t, 2.f);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.f - std::pow(1.f - t, 3.f);
    case Ease::InOutCubic:
      return InOutPower(t, 3.f);
    case Ease::InQuart:
      return std::pow(t, 4.f);
    case Ease::OutQuart:
      return 1.f - std::pow(1.f - t, 4.f);
    case Ease::InOutQuart:
      return InOutPower(t, 4.f);
    case Ease::InQuint:
      return std::pow(t, 5.f);
    case Ease::OutQuint:
      return 1.f - std::pow(1.f - t, 5.f);
    case Ease::InOutQuint:
      return InOutPower(t, 5.f);
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo:
      return Expo(i_Ease, t);
    case Ease::InCirc:
    case Ease::OutCirc:
    case Ease::InOutCirc:
      return Circ(i_Ease, t);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return Elastic(i_Ease, t);
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
      return Back(i_Ease, t);
    case Ease::InBounce:
      return 1.f - OutBounce(1.f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half runs a full bounce at double speed and half height. OutBounce(0.5) is 0.765625,
      // so t = 0.25 gives about 0.117 and t = 0.75 about 0.883.
      return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
  }
  // Reached only by a value outside the enumeration, which then eases linearly.
  return t;
}

// The match is exact, including case. The index found is the enumerator's value: "InOutQuad"
// stands at 6 in both lists.
std::optional<Ease> EaseFromName(std::string_view i_Name) {
  const auto it = std::find(k_Names.begin(), k_Names.end(), i_Name);
  if (it == k_Names.end()) return std::nullopt;
  return static_cast<Ease>(it - k_Names.begin());
}

}  // namespace Engine
