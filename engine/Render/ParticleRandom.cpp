/*
 * Produces a repeatable number stream from a seed and maps it to floats, disc points and sphere
 * points. Every draw advances the same state, so changing the number or order of calls changes all
 * later results.
 */
#include "engine/Render/ParticleRandom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {
constexpr std::uint64_t k_PcgMultiplier = 6364136223846793005ull;
constexpr std::uint64_t k_PcgStream = 1442695040888963407ull;
}  // namespace

void ParticleRandom::SetSeed(std::uint32_t i_Seed) {
  m_State = 0;
  // The increment must be odd for the generator to reach its full period.
  m_Increment = k_PcgStream | 1u;
  NextUInt();
  m_State += i_Seed;
  NextUInt();
}

std::uint32_t ParticleRandom::NextUInt() {
  const std::uint64_t old = m_State;
  m_State = old * k_PcgMultiplier + m_Increment;
  const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a left shift of 32, undefined for this type, into 0 when rotation is 0.
  return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

float ParticleRandom::Value() { return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0); }

Vector2 ParticleRandom::InsideUnitCircle() {
  const float angle = 2.f * std::numbers::pi_v<float> * Value();
  // The square root evens out the area: a quarter of the points fall within radius 0.5, which
  // covers a quarter of the disc.
  const float radius = std::sqrt(Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 ParticleRandom::OnUnitSphere() {
  const float z = 2.f * Value() - 1.f;
  const float angle = 2.f * std::numbers::pi_v<float> * Value();
  const float ring = std::sqrt(std::max(0.f, 1.f - z * z));
  return {ring * std::cos(angle), ring * std::sin(angle), z};
}

}  // namespace Engine
