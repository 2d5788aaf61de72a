#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Tween/Tween.h"
#include "game/Gameplay/Targets/PlacementRecord.h"

namespace Engine {
class Collider;
class Rigidbody;
class SpriteRenderer;
}  // namespace Engine

namespace Popfall {

class BalloonPop;
class PopBurst;

// A pick-up a dart triggers: a burst and a tap acknowledge it at once, it punches, then does its
// effect and hides until the next reset.
class PowerUpBase : public Engine::Component {
 public:
  // Ignored once used until the next reset.
  void ApplyPowerUp();
  // Waiting again at the designed placement, inert until seen.
  virtual void ResetValues();
  bool IsUsed() const { return m_IsUsed; }
  const Engine::Tween& ScaleTween() const { return m_ScaleTween; }

  void Awake() override;

 protected:
  virtual void OnPowerUp() = 0;

  bool m_IsUsed = false;
  Engine::Ref<Engine::SpriteRenderer> m_SpriteRenderer;
  Engine::Ref<Engine::Collider> m_Collider;
  Engine::Ref<Engine::Rigidbody> m_Body;
  PlacementRecord m_Placement;
  Engine::Tween m_ScaleTween;

 private:
  void OnPunchComplete();
  void AcknowledgePickup();

  Engine::Ref<PopBurst> m_PickupBurst;
  Engine::Ref<BalloonPop> m_PickupPop;
};

}  // namespace Popfall
