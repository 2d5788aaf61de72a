#pragma once

#include <cstdint>

namespace BrindleSDKSlim {

// How a pressed button shows the press.
enum class eButtonScaleAnim : std::int32_t { ScaleInOut = 0, Punch = 1 };

}  // namespace BrindleSDKSlim
