/*
 * Orders the two ends of the range before clamping, since std::clamp is undefined with reversed
 * bounds: ends of 5 and -5 turn 7 into 5.
 */
#include "game/Config/Toggleables.h"

#include <algorithm>

namespace Popfall {

float Vector2Toggleable::Clamp(float i_Value) const {
  if (!Enabled) return i_Value;
  return std::clamp(i_Value, std::min(Value.x, Value.y), std::max(Value.x, Value.y));
}

}  // namespace Popfall
