#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Popfall {

// Speeds the game up while the player keeps tapping quickly, and back to normal after a pause.
class IdleClickManager : public Engine::Component {
 public:
  int CurrentClickCount() const { return m_CurrentClickCount; }
  bool IsClicking() const { return m_IsClicking; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnTouchDown();

  float m_FirstClickTime = 0.f;
  float m_LastClickTime = 0.f;
  int m_CurrentClickCount = 0;
  bool m_IsClicking = false;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
