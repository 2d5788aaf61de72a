/*
 * Gathers the game's tuning records into one asset reached through Instance(), as the camera shake
 * and the economy do. The records' member initialisers give the starting values, and Read lays the
 * config's values over them, so code that uses a record needs no defaults of its own.
 */
#pragma once

#include "game/Config/CameraVariablesEditor.h"
#include "game/Config/GamePlayVariablesEditor.h"
#include "game/Config/InputVariablesEditor.h"
#include "game/Config/LevelsVariablesEditor.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Foundation/SingletonAsset.h"
#include "sdk/Menus/Sound/HapticsVariablesEditor.h"

namespace Popfall {

// The game's configuration asset: the SDK's records plus the game's tuning records.
class GameConfig : public BrindleSDKSlim::GameConfigBase, public BrindleSDKSlim::SingletonAsset<GameConfig> {
 public:
  static constexpr const char* k_AssetFile = "config/GameConfig.json";

  InputVariablesEditor Input;
  GamePlayVariablesEditor GamePlay;
  LevelsVariablesEditor Levels;
  CameraVariablesEditor Camera;
  BrindleSDKSlim::HapticsVariablesEditor Haptics;

  void Read(Engine::ConfigReader& i_Reader) override;
};

}  // namespace Popfall
