/*
 * Turns a pointer press on the object's button into the shortcut action for m_Type, while the
 * component is enabled.
 */
#include "sdk/DebugPanels/GameLoopDebugButton.h"

#include <string>

#include "engine/Core/GameObject.h"
#include "sdk/Tools/ShortcutsManager.h"

namespace BrindleSDKSlim {

void GameLoopDebugButton::SetRefs() {
  m_Button = Engine::Ref<Engine::Button>(GetGameObject().GetComponent<Engine::Button>());
  GetGameObject().SetName(std::string(MemberName(m_Type)));
}

void GameLoopDebugButton::OnEnable() {
  // SetRefs must have run by now; without a button nothing is subscribed until the next enable.
  if (!m_Button) return;
  m_Subscriptions.Add(m_Button->onPointerDown, [this](Engine::PointerEventData&) {
    if (ShortcutsManager* shortcuts = ShortcutsManager::TryInstance())
      shortcuts->TriggerShortcut(ActionName(m_Type));
  });
}

void GameLoopDebugButton::OnDisable() { m_Subscriptions.Clear(); }

}  // namespace BrindleSDKSlim
