#pragma once

#include "engine/Core/Ref.h"
#include "game/Screens/LevelEndScreen.h"

namespace BrindleSDKSlim {
class ExtendedButton;
}

namespace Popfall {

// The level is lost for good: "Tap To Restart" reloads it.
class Screen_LevelFailed : public LevelEndScreen {
 public:
  BrindleSDKSlim::ExtendedButton* TapToRestart() const { return m_TapToRestart.Get(); }

  void SetRefs() override;
  void OnEnable() override;

 private:
  void Restart();

  Engine::Ref<BrindleSDKSlim::ExtendedButton> m_TapToRestart;
};

}  // namespace Popfall
