#pragma once

#include <cstdint>

#include "engine/Core/MathTypes.h"

namespace Engine {

// The random numbers of one particle system: a PCG32 generator, 16 bytes where a Mersenne
// Twister takes 5 KB (the game keeps hundreds of idle burst systems in its pools). Particles
// are decoration, so their stream is their own and never the game's.
class ParticleRandom {
 public:
  explicit ParticleRandom(std::uint32_t i_Seed = 1u) { SetSeed(i_Seed); }

  void SetSeed(std::uint32_t i_Seed);
  std::uint32_t NextUInt();
  // 0..1, both ends inclusive.
  float Value();
  // Both ends inclusive; the ends may come in either order.
  float Range(float i_Min, float i_MaxInclusive) { return i_Min + (i_MaxInclusive - i_Min) * Value(); }
  // A point inside or on the unit circle, uniform over its area.
  Vector2 InsideUnitCircle();
  // A point on the unit sphere, uniform over its surface.
  Vector3 OnUnitSphere();

 private:
  std::uint64_t m_State = 0;
  std::uint64_t m_Increment = 1;
};

}  // namespace Engine
