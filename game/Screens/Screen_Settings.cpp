/*
 * Binds the settings toggles to the sound manager and the storage, and leads back to the game when
 * closed. SetRefs collects the toggles, Start gives them their titles, present values and setters,
 * and Close opens the screen that fits the phase at that moment.
 */
#include "game/Screens/Screen_Settings.h"

#include "engine/Core/GameObject.h"
#include "game/GameFlow/GameManager.h"
#include "game/Screens/MenuManager.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"
#include "sdk/Menus/Buttons/ToggleButton2.h"
#include "sdk/Menus/HUD/HUDManagerBase.h"
#include "sdk/Menus/Sound/SoundManagerBase.h"

namespace Popfall {

void Screen_Settings::SetRefs() {
  MenuScreenBase::SetRefs();
  // Emptied first, so that a repeated call does not list each toggle twice.
  m_Toggles.clear();
  for (BrindleSDKSlim::ToggleButton2* toggle :
       GetGameObject().GetComponentsInChildren<BrindleSDKSlim::ToggleButton2>(true))
    m_Toggles.emplace_back(toggle);
  Engine::GameObject* close = GetGameObject().FindDescendant("CloseButton");
  m_CloseButton = close ? close->GetComponent<BrindleSDKSlim::ExtendedButton>() : nullptr;
}

void Screen_Settings::OnEnable() {
  if (m_CloseButton) m_CloseButton->Setup([this] { Close(); });
}

void Screen_Settings::Start() {
  using BrindleSDKSlim::SoundManagerBase;
  // The place in the list decides the role: first sound, second vibration. The manager keeps a
  // mute flag while the toggle shows sound on, so the value is inverted both when read and when
  // written.
  if (m_Toggles.size() > 0 && m_Toggles[0])
    m_Toggles[0]->Set(k_SoundTitle, !SoundManagerBase::Instance().IsSFXMuted(),
                      [](bool i_On) { SoundManagerBase::Instance().SetSFXMute(!i_On); });
  if (m_Toggles.size() > 1 && m_Toggles[1])
    m_Toggles[1]->Set(k_VibrationTitle, StorageManager::Instance().IsVibrationOn(),
                      [](bool i_On) { StorageManager::Instance().SetIsVibrationOn(i_On); });
}

void Screen_Settings::Close() {
  MenuScreenBase::Close();
  MenuManager::Instance().OpenMenuScreen(GameManager::Instance().IsMergeMenu() ? MenuManager::k_Welcome
                                                                               : MenuManager::k_Gameplay);
  BrindleSDKSlim::HUDManagerBase::Instance().Open(true);
}

}  // namespace Popfall
