#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"

namespace Engine {
class ParticleSystem;
}

namespace Popfall {

// A dart's death: shards and a flash ring in its level's colour, with sparks, played as the pool
// hands the effect out; returns to its pool once the shards have played out.
class DartDeathEffect : public Engine::Component {
 public:
  // The dart's colour for the burst that has just started.
  void SetColour(const Engine::Color& i_Colour);

  void Awake() override;

 private:
  Engine::Ref<Engine::ParticleSystem> m_Shards;
  Engine::Ref<Engine::ParticleSystem> m_Ring;
};

}  // namespace Popfall
