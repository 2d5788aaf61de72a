/*
 * Finds its button and image toggle among the children on waking, then on each enable hooks the
 * tap to Toggle and matches the image to the store.
 */
#include "game/Screens/VibrationButton.h"

#include "engine/Core/GameObject.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"
#include "sdk/Menus/Buttons/ImageToggle.h"

namespace Popfall {

void VibrationButton::Awake() {
  m_VibrationButton = GetGameObject().GetComponentInChildren<BrindleSDKSlim::ExtendedButton>(true);
  m_VibrationImageToggle = GetGameObject().GetComponentInChildren<BrindleSDKSlim::ImageToggle>(true);
}

void VibrationButton::OnEnable() {
  if (m_VibrationButton) m_VibrationButton->Setup([this] { Toggle(); });
  if (m_VibrationImageToggle) m_VibrationImageToggle->Set(StorageManager::Instance().IsVibrationOn());
}

// The panel keeps no copy of the setting: the new state is read back from the store for the image.
void VibrationButton::Toggle() {
  StorageManager& storage = StorageManager::Instance();
  storage.SetIsVibrationOn(!storage.IsVibrationOn());
  if (m_VibrationImageToggle) m_VibrationImageToggle->Set(storage.IsVibrationOn());
}

}  // namespace Popfall
