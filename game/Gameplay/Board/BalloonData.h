#pragma once

#include "engine/Core/MathTypes.h"

namespace Popfall {

// Where a balloon is placed and the health it starts with.
struct BalloonData {
  Engine::Vector3 Position{0.f};
  float Health = 1.f;
};

}  // namespace Popfall
