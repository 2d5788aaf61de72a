/*
 * Hands money text to the SDK's formatter, maps values linearly from one range to another with or
 * without a clamp, and cuts curve values to whole units.
 */
#include "game/Config/GameUtil.h"

#include <algorithm>
#include <cmath>

#include "sdk/Foundation/BigNumberText.h"

namespace Popfall {

std::string GameUtil::FormatBigNumber(long long i_Num) { return BrindleSDKSlim::FormatBigNumber(i_Num); }

float GameUtil::Normalize(float i_Value, float i_MinValue, float i_MaxValue, float i_MinNewValue,
                          float i_MaxNewValue) {
  // Mapping 5 from 0..10 to 100..200 gives 0.5 * 100 + 100 = 150. The old range needs two
  // different ends, as its width is the divisor; values outside it extrapolate.
  return (i_Value - i_MinValue) / (i_MaxValue - i_MinValue) * (i_MaxNewValue - i_MinNewValue) + i_MinNewValue;
}

float GameUtil::NormalizeAndClamp(float i_Value, float i_MinValue, float i_MaxValue, float i_MinNewValue,
                                  float i_MaxNewValue, float i_ClampMin, float i_ClampMax) {
  // Not std::clamp: a reversed range must not be undefined behaviour.
  return std::min(
      std::max(Normalize(i_Value, i_MinValue, i_MaxValue, i_MinNewValue, i_MaxNewValue), i_ClampMin),
      i_ClampMax);
}

int GameUtil::WholePart(float i_Value) {
  constexpr float k_Tolerance = 1e-3f;
  // The tolerance pushes away from zero before the cut: 29.9995 gives 30 and -29.9995 gives -30,
  // while 29.9 stays 29.
  return static_cast<int>(std::trunc(i_Value + (i_Value >= 0.f ? k_Tolerance : -k_Tolerance)));
}

}  // namespace Popfall
