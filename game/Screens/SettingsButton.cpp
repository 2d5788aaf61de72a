/*
 * Wires its child button to a switch from the play screens to the settings screen.
 */
#include "game/Screens/SettingsButton.h"

#include "engine/Core/GameObject.h"
#include "game/Screens/MenuManager.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"
#include "sdk/Menus/HUD/HUDManagerBase.h"

namespace Popfall {

void SettingsButton::Awake() {
  m_SettingsButton = GetGameObject().GetComponentInChildren<BrindleSDKSlim::ExtendedButton>(true);
}

void SettingsButton::OnEnable() {
  if (m_SettingsButton) m_SettingsButton->Setup([] { OpenSettings(); });
}

void SettingsButton::OpenSettings() {
  MenuManager& menus = MenuManager::Instance();
  // Both play screens are told to close without asking which phase the game is in, so this works
  // from either.
  menus.CloseMenuScreen(MenuManager::k_Welcome);
  menus.CloseMenuScreen(MenuManager::k_Gameplay);
  menus.OpenMenuScreen(MenuManager::k_Settings);
  BrindleSDKSlim::HUDManagerBase::Instance().Close(true);
}

}  // namespace Popfall
