#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Popfall {

// Keeps a pop effect playing where it started after its owner is gone or moves: the effect is
// detached to the scene root while it plays and goes back under its owner when it stops.
class BalloonPop : public Engine::Component {
 public:
  bool MarkForDeath = false;

  // Back under the owner at the original placement, then detached where it is.
  void OnCalled(bool i_MarkForDeath);
  // Back under the owner at the original local placement.
  void ReturnToParent();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnParticleStopped();

  Engine::Ref<Engine::GameObject> m_Parent;
  Engine::Ref<Engine::ParticleSystem> m_Particles;
  Engine::Vector3 m_OriginalLocalPos{0.f};
  Engine::Vector3 m_OriginalLocalScale{1.f};
  Engine::Quaternion m_OriginalLocalRotation = glm::identity<Engine::Quaternion>();
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
