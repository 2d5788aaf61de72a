#pragma once

#include "sdk/Config/MenuVariablesEditorBase.h"

namespace BrindleSDKSlim {

// The Menus record of the game configuration: the SDK's menu settings plus the fade times of
// the screens and the HUD.
struct MenuVariablesEditor : MenuVariablesEditorBase {
  float ScreenFadeInDuration = 0.25f;
  float ScreenFadeOutDuration = 0.15f;

  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace BrindleSDKSlim
