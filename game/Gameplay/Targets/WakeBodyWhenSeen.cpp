/*
 * Searches upwards from the picture for a body and makes it dynamic; without one, nothing happens.
 */
#include "game/Gameplay/Targets/WakeBodyWhenSeen.h"

#include "engine/Core/GameObject.h"
#include "engine/Physics/Rigidbody.h"

namespace Popfall {

void WakeBodyWhenSeen::OnBecameVisible() {
  if (auto* body = GetGameObject().GetComponentInParent<Engine::Rigidbody>()) body->SetKinematic(false);
}

}  // namespace Popfall
