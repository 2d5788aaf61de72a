#pragma once

#include <string>

#include "engine/Data/ConfigReader.h"
#include "sdk/Config/DebugVariablesEditorBase.h"
#include "sdk/Config/HUDVariablesEditorBase.h"
#include "sdk/Config/MenuVariablesEditor.h"

namespace BrindleSDKSlim {

// The SDK's part of the game configuration asset. The game derives its GameConfig from it and
// installs it as a configuration asset; SDK code reaches it through Current().
class GameConfigBase {
 public:
  virtual ~GameConfigBase();

  bool IsIOSATT = false;
  std::string ATTPrivacyPolicy;
  bool MAXControlsLocalizations = false;
  DebugVariablesEditorBase Debug;
  HUDVariablesEditorBase HUD;
  MenuVariablesEditor Menus;

  // The installed configuration, or a default one (with one log line) when none is installed.
  static GameConfigBase& Current();
  static void OnAssetInstalled(GameConfigBase* i_Config) { s_Current = i_Config; }

  virtual void Read(Engine::ConfigReader& i_Reader);

 private:
  static inline GameConfigBase* s_Current = nullptr;
};

}  // namespace BrindleSDKSlim
