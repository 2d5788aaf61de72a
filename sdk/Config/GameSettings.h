#pragma once

#include <string>
#include <vector>

#include "engine/Data/ConfigReader.h"
#include "sdk/Config/RateUsEditor.h"
#include "sdk/Foundation/SingletonAsset.h"

namespace BrindleSDKSlim {

struct GeneralSettings {
  bool SetSpecificCulture = true;
  std::string CultureName = "en-US";
  std::string GooglePlayId;

  void Read(Engine::ConfigReader& i_Reader);
};

// One key combination and the action name it sends. Keys are key names ("F1", "Left Shift").
struct ShortcutsKeysCombination {
  std::vector<std::string> Keys;
  std::string Action_ = "Undefined";
};

struct ShortcutsGroup {
  std::vector<ShortcutsKeysCombination> Shortcuts;
};

struct ShortcutsEditor {
  std::vector<ShortcutsGroup> ShortcutsGroup_;

  void Read(Engine::ConfigReader& i_Reader);
};

// The SDK's settings asset.
class GameSettings : public SingletonAsset<GameSettings> {
 public:
  static constexpr const char* k_AssetFile = "config/GameSettings.json";

  GeneralSettings General;
  RateUsEditor RateUs;
  ShortcutsEditor Shortcuts;

  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace BrindleSDKSlim
