#pragma once

#include <string>

namespace Popfall {

// Loads every configuration asset (GameConfig, GameSettings, pools, the level files, the sound files)
// from the assets root, once, before the scene is built. A missing asset logs one line and uses its
// defaults; a broken one returns false with o_Error naming the file and field (the executable exits with
// code 1).
bool LoadGameConfiguration(std::string& o_Error);

}  // namespace Popfall
