#pragma once

#include <string>
#include <vector>

#include "engine/Data/ConfigReader.h"

namespace Popfall {

// The ordered level names that define the level sequence.
struct LevelsVariablesEditor {
  std::vector<std::string> Levels;

  void Read(Engine::ConfigReader& i_Reader) { i_Reader.Read("Levels", Levels); }
};

}  // namespace Popfall
