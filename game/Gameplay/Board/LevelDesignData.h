#pragma once

#include <vector>

#include "game/Gameplay/Board/BalloonData.h"

namespace Popfall {

// A level's balloon layout, shared by every play of the level.
struct LevelDesignData {
  std::vector<BalloonData> Balloons;
};

}  // namespace Popfall
