#pragma once

namespace Popfall {

// Model variants of a balloon, under its "Model" child.
enum class eObstacles {
  RegularBalloon = 0,
  HeartBalloon = 1,
};

}  // namespace Popfall
