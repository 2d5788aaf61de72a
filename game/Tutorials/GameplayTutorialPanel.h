#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Popfall {

// The round overlay's hint to drag the darts sideways: shown in every round until the player's
// first drag, which the store remembers.
class GameplayTutorialPanel : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> TutorialDrag;  // "Tutorial_DragToMove"

  virtual void SetRefs();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFirstDrag();

  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
