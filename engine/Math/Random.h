#pragma once

#include <cstdint>
#include <random>

#include "engine/Core/MathTypes.h"

namespace Engine {

// A seedable source of random numbers that gives the same sequence for a seed on every platform
// and standard library: the engine is std::mt19937 and the mappings onto ranges are our own.
// Game code uses the shared instance, Random::Global(); Random::Seed(n) restarts it.
class Random {
 public:
  static constexpr std::uint32_t k_DefaultSeed = 5489u;

  explicit Random(std::uint32_t i_Seed = k_DefaultSeed) : m_Engine(i_Seed) {}

  void SetSeed(std::uint32_t i_Seed) { m_Engine.seed(i_Seed); }

  // i_Min inclusive, i_MaxExclusive exclusive, unbiased; i_Min when the range is empty.
  int Range(int i_Min, int i_MaxExclusive);
  // Both ends inclusive; the ends may come in either order.
  float Range(float i_Min, float i_MaxInclusive);
  // 0..1, both ends inclusive.
  float Value();
  // A point inside or on the unit circle, uniform over its area.
  Vector2 InsideUnitCircle();
  // A point on the unit sphere, uniform over its surface.
  Vector3 OnUnitSphere();
  // The raw 32-bit output of the engine.
  std::uint32_t NextUInt() { return static_cast<std::uint32_t>(m_Engine()); }

  static Random& Global();
  static void Seed(std::uint32_t i_Seed) { Global().SetSeed(i_Seed); }

 private:
  std::mt19937 m_Engine;
};

}  // namespace Engine
