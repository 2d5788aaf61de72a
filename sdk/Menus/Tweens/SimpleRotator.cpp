#include "sdk/Menus/Tweens/SimpleRotator.h"

#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"

namespace BrindleSDKSlim {

void SimpleRotator::Update() { Turn(eUpdateType::EveryFrame); }

void SimpleRotator::FixedUpdate() { Turn(eUpdateType::EveryPhysicsStep); }

void SimpleRotator::LateUpdate() { Turn(eUpdateType::AfterEveryFrame); }

void SimpleRotator::Turn(eUpdateType i_Pass) {
  // Inside a fixed step the delta time is the step's.
  if (i_Pass == UpdateType) GetTransform().Rotate(RotationVector * Speed * Engine::Time::DeltaTime());
}

}  // namespace BrindleSDKSlim
