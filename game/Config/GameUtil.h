#pragma once

#include <string>

namespace Popfall {

// Number helpers shared by the economy and the money counters.
class GameUtil {
 public:
  // Plain below 10,000; then thousands as "0.##k" / "0.#k" and millions as "0.##M" / "0.#M",
  // rounded half away from zero with "." as the decimal separator.
  static std::string FormatBigNumber(long long i_Num);
  static int BoolToInt(bool i_Val) { return i_Val ? 1 : 0; }
  // The whole part of a tuning value read off a curve. Curves interpolate in floats, so a key
  // value of 30 may come back as 29.99999; a tolerance keeps that from dropping a whole unit.
  static int WholePart(float i_Value);
  static float Normalize(float i_Value, float i_MinValue, float i_MaxValue, float i_MinNewValue,
                         float i_MaxNewValue);
  static float NormalizeAndClamp(float i_Value, float i_MinValue, float i_MaxValue, float i_MinNewValue,
                                 float i_MaxNewValue, float i_ClampMin, float i_ClampMax);
};

}  // namespace Popfall
