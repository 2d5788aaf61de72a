/*
 * Multiplying by the frame's delta time keeps the turning speed independent of the frame rate.
 */
#include "sdk/Menus/Tweens/SimpleRotatorV2.h"

#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"

namespace BrindleSDKSlim {

void SimpleRotatorV2::Update() { GetTransform().Rotate(RotationVector * Speed * Engine::Time::DeltaTime()); }

}  // namespace BrindleSDKSlim
