#pragma once

#include <cstdint>

namespace BrindleSDKSlim {

// Which vertical insets of the safe area a panel keeps.
enum class eSafeAreaType : std::int32_t { None = 0, OnlyTop = 1, OnlyBottom = 2, TopAndBottom = 3 };

}  // namespace BrindleSDKSlim
