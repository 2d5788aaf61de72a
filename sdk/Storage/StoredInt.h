#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace BrindleSDKSlim {

// The store keeps 64-bit integers and the game reads 32-bit ones within a sensible range. A
// stored value outside [i_Min, i_Max] is damaged: it reads as i_Default, and the first such read
// of a key logs one line.
int ReadStoredInt(std::string_view i_Key, int i_Default, int i_Min = std::numeric_limits<std::int32_t>::min(),
                  int i_Max = std::numeric_limits<std::int32_t>::max());

// i_Value clamped to the 32-bit range: counters saturate instead of overflowing.
int SaturateToInt(long long i_Value);

}  // namespace BrindleSDKSlim
