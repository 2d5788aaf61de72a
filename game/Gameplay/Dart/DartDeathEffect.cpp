/*
 * Tints a dart's death burst and returns its object to the pool; Awake finds both particle systems
 * and hooks the shards' stop, and SetColour skips whichever is missing.
 */
#include "game/Gameplay/Dart/DartDeathEffect.h"

#include "engine/Core/GameObject.h"
#include "engine/Render/ParticleSystem.h"
#include "game/Pools/PoolManager.h"

namespace Popfall {

void DartDeathEffect::Awake() {
  m_Shards = GetGameObject().GetComponent<Engine::ParticleSystem>();
  if (Engine::GameObject* ring = GetGameObject().FindDescendant("Ring"))
    m_Ring = ring->GetComponent<Engine::ParticleSystem>();
  if (!m_Shards) return;
  m_Shards->stopAction = [this] {
    PoolManager::Instance().Queue(BrindleSDKSlim::ePoolType::DartDeathVFX, &GetGameObject());
  };
}

void DartDeathEffect::SetColour(const Engine::Color& i_Colour) {
  // Each shard's colour lies between the given one and halfway to white: red (1, 0, 0) ranges to
  // (1, 0.5, 0.5).
  if (m_Shards)
    m_Shards->startColor =
        Engine::MinMaxColor(i_Colour, Engine::Color::Lerp(i_Colour, Engine::Color::White(), 0.5f));
  // A white ring is lost on the light backgrounds; the dart's own colour reads.
  if (m_Ring) m_Ring->startColor = Engine::MinMaxColor(i_Colour);
}

}  // namespace Popfall
