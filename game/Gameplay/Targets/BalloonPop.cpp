/*
 * Detaches a pop effect so it plays in place, and puts it back when its particles stop. Awake
 * records the owner and the local placement that ReturnToParent restores, so it must run before
 * the effect is first moved.
 */
#include "game/Gameplay/Targets/BalloonPop.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/Render/ParticleSystem.h"

namespace Popfall {

void BalloonPop::Awake() {
  Engine::Transform* parent = GetTransform().Parent();
  if (parent) m_Parent = &parent->GetGameObject();
  m_OriginalLocalPos = GetTransform().LocalPosition();
  m_OriginalLocalScale = GetTransform().LocalScale();
  m_OriginalLocalRotation = GetTransform().LocalRotation();
  m_Particles = GetGameObject().GetComponent<Engine::ParticleSystem>();
  if (!m_Particles) Engine::Log::Warn("BalloonPop '{}' has no particle system", GetName());
}

void BalloonPop::OnEnable() {
  if (m_Particles) m_Subscriptions.Add(m_Particles->stopped, [this] { OnParticleStopped(); });
}

void BalloonPop::OnDisable() { m_Subscriptions.Clear(); }

void BalloonPop::ReturnToParent() {
  Engine::Transform& transform = GetTransform();
  if (m_Parent) transform.SetParent(&m_Parent->GetTransform(), false);
  transform.SetLocalPosition(m_OriginalLocalPos);
  transform.SetLocalRotation(m_OriginalLocalRotation);
  transform.SetLocalScale(m_OriginalLocalScale);
}

void BalloonPop::OnCalled(bool i_MarkForDeath) {
  // An earlier burst may still be detached at an old spot; going back first makes the new one
  // start at the owner's present position.
  ReturnToParent();
  GetTransform().SetParent(nullptr, true);
  // Only ever set here, so a later layer burst cannot cancel a pending switch-off.
  if (i_MarkForDeath) MarkForDeath = true;
}

void BalloonPop::OnParticleStopped() {
  ReturnToParent();
  if (MarkForDeath) GetGameObject().SetActive(false);
}

}  // namespace Popfall
