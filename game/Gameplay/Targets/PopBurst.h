#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"

namespace Engine {
class ParticleSystem;
}

namespace Popfall {

// The look of a pop, played at once on three particle systems: shards of skin in the balloon's
// colour (on this object), a shock ring in the same colour (child "Ring") and white sparks (child
// "Sparks"). A stronger pop throws more shards, faster, with a wider ring. The systems keep their
// own random streams, so a pop never draws from the game's.
class PopBurst : public Engine::Component {
 public:
  static constexpr int k_MinShards = 10;
  static constexpr int k_MaxShards = 28;
  static constexpr int k_MinSparks = 8;
  static constexpr int k_MaxSparks = 24;

  // i_Strength in 0..1 (clamped).
  void Play(const Engine::Color& i_Colour, float i_Strength);

  void Awake() override;

 private:
  Engine::Ref<Engine::ParticleSystem> m_Shards;
  Engine::Ref<Engine::ParticleSystem> m_Ring;
  Engine::Ref<Engine::ParticleSystem> m_Sparks;
  float m_ShardSpeed = 0.f;  // as built, at strength 0
  float m_RingSize = 0.f;
};

}  // namespace Popfall
