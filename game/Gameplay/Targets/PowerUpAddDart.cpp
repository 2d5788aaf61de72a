/*
 * Takes a dart from the pool, gives it a random level and launches it along a given direction.
 * AddDart uses no instance state, so PowerUpRandomReward can call it with its own position and
 * facing.
 */
#include "game/Gameplay/Targets/PowerUpAddDart.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Random.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Pools/PoolManager.h"

namespace Popfall {

namespace {
const Engine::Vector3 k_DartEuler{45.f, 90.f, 0.f};
}  // namespace

void PowerUpAddDart::AddDart(const Engine::Vector3& i_Position, const Engine::Vector3& i_Forward) {
  Engine::GameObject* object = PoolManager::Instance().Dequeue(
      BrindleSDKSlim::ePoolType::Dart, i_Position, Engine::Transform::EulerToQuaternion(k_DartEuler));
  // An empty result and an object without a DartController end alike: a warning and no launch.
  DartController* dart = object ? object->GetComponent<DartController>() : nullptr;
  if (!dart) {
    Engine::Log::Warn("PowerUpAddDart: the dart pool gave no dart");
    return;
  }
  dart->SetLevel(Engine::Random::Global().Range(k_MinLevel, k_MaxLevelExclusive));
  // A unit i_Forward gives a vector of length 3; any other length scales the launch.
  dart->ActivateBody(i_Forward * k_LaunchSpeed);
}

void PowerUpAddDart::OnPowerUp() { AddDart(GetTransform().Position(), GetTransform().Forward()); }

}  // namespace Popfall
