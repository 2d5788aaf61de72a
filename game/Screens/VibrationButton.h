#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace BrindleSDKSlim {
class ExtendedButton;
class ImageToggle;
}  // namespace BrindleSDKSlim

namespace Popfall {

// Switches vibration on and off in one tap, its image showing the stored state.
class VibrationButton : public Engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void Toggle();

 private:
  Engine::Ref<BrindleSDKSlim::ExtendedButton> m_VibrationButton;
  Engine::Ref<BrindleSDKSlim::ImageToggle> m_VibrationImageToggle;
};

}  // namespace Popfall
