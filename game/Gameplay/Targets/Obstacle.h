#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Renderer;
}

namespace Popfall {

class Health;

// Anything with health whose size follows its health level. Needs a Health on its object.
class Obstacle : public Engine::Component {
 public:
  Health& GetHealth() const { return *m_Health; }

  // Sets the local scale at once to the scale of the current whole health level (no change
  // when the table has no entry for it).
  void UpdateScale();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void SetRefs();
  virtual void OnHealthBelowZero(int /*i_ExtraIncome*/) {}
  virtual void OnHealthChanged(float i_ChangeAmount, float i_CurrentValue);
  // Snaps the health to its whole level and tweens the scale to that level's.
  void setObstacleHealth(float i_Health);

  Engine::Ref<Health> m_Health;
  Engine::Ref<Engine::Renderer> m_MeshRenderer;

 private:
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
