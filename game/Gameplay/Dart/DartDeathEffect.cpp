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

}  // namespace Popfall
