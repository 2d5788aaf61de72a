#pragma once

#include <vector>

#include "engine/Data/ConfigReader.h"
#include "sdk/Config/ePopupMode.h"

namespace BrindleSDKSlim {

// The rate-us popup's settings: the level numbers at which it may appear and on which level event.
struct RateUsEditor {
  std::vector<int> RateUsLevels{6, 15, 25};
  ePopupMode RateUsPopupMode = ePopupMode::LevelComplete;

  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace BrindleSDKSlim
