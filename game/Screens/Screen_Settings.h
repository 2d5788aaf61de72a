#pragma once

#include <vector>

#include "engine/Core/Ref.h"
#include "sdk/Menus/Screens/MenuScreenBase.h"

namespace BrindleSDKSlim {
class ExtendedButton;
class ToggleButton2;
}  // namespace BrindleSDKSlim

namespace Popfall {

// The sound and vibration toggles, and a close button back to the screen of the current phase.
class Screen_Settings : public BrindleSDKSlim::MenuScreenBase {
 public:
  static constexpr const char* k_SoundTitle = "声音";
  static constexpr const char* k_VibrationTitle = "震动";

  const std::vector<Engine::Ref<BrindleSDKSlim::ToggleButton2>>& Toggles() const { return m_Toggles; }
  BrindleSDKSlim::ExtendedButton* CloseButton() const { return m_CloseButton.Get(); }

  void SetRefs() override;
  void OnEnable() override;
  void Start() override;
  using MenuScreenBase::Close;
  // The player's close: back to the screen of the current phase, with the HUD faded in.
  void Close() override;

 private:
  std::vector<Engine::Ref<BrindleSDKSlim::ToggleButton2>> m_Toggles;
  Engine::Ref<BrindleSDKSlim::ExtendedButton> m_CloseButton;
};

}  // namespace Popfall
