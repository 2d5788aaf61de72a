#include "game/Gameplay/Dart/DartDeathEffect.h"

#include "engine/Core/GameObject.h"
#include "engine/Render/ParticleSystem.h"
#include "game/Pools/PoolManager.h"

namespace Popfall {

void DartDeathEffect::Awake() {
  auto* particles = GetGameObject().GetComponent<Engine::ParticleSystem>();
  if (!particles) return;
  particles->stopAction = [this] {
    PoolManager::Instance().Queue(BrindleSDKSlim::ePoolType::DartDeathVFX, &GetGameObject());
  };
}

void DartDeathEffect::SetColour(const Engine::Color& i_Colour) {
  if (auto* shards = GetGameObject().GetComponent<Engine::ParticleSystem>())
    shards->startColor = Engine::MinMaxColor(i_Colour, Engine::Color::Lerp(i_Colour, Engine::Color::White(), 0.5f));
}

}  // namespace Popfall
