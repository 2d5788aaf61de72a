#pragma once

#include <cstdint>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Physics/RaycastHit.h"

namespace Popfall {

// Raises OnTap for a short press that is not over anything on the prevent-tap layers.
class TapHandler : public Engine::Component {
 public:
  static inline Engine::Event<> OnTap;

  float m_MaxTimeForTap = 0.25f;
  std::uint32_t m_PreventTapMask = 0;

  void AllowTap() { m_AllowTap = true; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPress();
  void OnRelease();

  float m_TouchStartTime = 0.f;
  Engine::RaycastHit m_Hit;
  bool m_AllowTap = false;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
