#pragma once

namespace Popfall {

// Which material of a level palette a painted object takes.
enum class ePaletteObject {
  Wall = 0,
  Background = 1,
  Obstacle = 2,
};

}  // namespace Popfall
