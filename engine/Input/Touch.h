#pragma once

#include "engine/Core/MathTypes.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger of this frame. Positions are logical screen pixels, (0,0) bottom-left, y up.
struct Touch {
  int fingerId = 0;
  Vector2 position{0.f};
  Vector2 deltaPosition{0.f};  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;  // taps in quick succession at about the same place
};

}  // namespace Engine
