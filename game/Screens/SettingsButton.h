#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace BrindleSDKSlim {
class ExtendedButton;
}

namespace Popfall {

// Opens the settings screen over the play, with the HUD faded out.
class SettingsButton : public Engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  static void OpenSettings();

 private:
  Engine::Ref<BrindleSDKSlim::ExtendedButton> m_SettingsButton;
};

}  // namespace Popfall
