/*
 * Shows the drag hint when the panel is enabled and hides it for good at the first drag event,
 * through a subscription held only while the panel is enabled.
 */
#include "game/Tutorials/GameplayTutorialPanel.h"

#include "engine/Core/GameObject.h"
#include "game/Input/InputManager.h"
#include "game/Storage/StorageManager.h"

namespace Popfall {

void GameplayTutorialPanel::Awake() { SetRefs(); }

void GameplayTutorialPanel::SetRefs() { TutorialDrag = GetGameObject().FindDescendant("Tutorial_DragToMove"); }

void GameplayTutorialPanel::OnEnable() {
  // Once the drag is stored, neither the hint nor the subscription is set up.
  if (StorageManager::Instance().TutorialCompletedDragToMove()) return;
  if (TutorialDrag) TutorialDrag->SetActive(true);
  m_Subscriptions.Add(InputManager::OnDrag, [this](Engine::Vector2) { OnFirstDrag(); });
}

void GameplayTutorialPanel::OnDisable() { m_Subscriptions.Clear(); }

void GameplayTutorialPanel::OnFirstDrag() {
  m_Subscriptions.Clear();
  StorageManager::Instance().SetTutorialCompletedDragToMove(true);
  if (TutorialDrag) TutorialDrag->SetActive(false);
}

}  // namespace Popfall
