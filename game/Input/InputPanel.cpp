/*
 * Forwards pointer presses and releases on the panel to the InputManager singleton, ignoring them
 * while the component is inactive or disabled.
 */
#include "game/Input/InputPanel.h"

#include "game/Input/InputManager.h"

namespace Popfall {

void InputPanel::OnPointerDown(Engine::PointerEventData&) {
  if (IsActiveAndEnabled()) InputManager::Instance().InputDown();
}

void InputPanel::OnPointerUp(Engine::PointerEventData&) {
  if (IsActiveAndEnabled()) InputManager::Instance().InputUp();
}

}  // namespace Popfall
