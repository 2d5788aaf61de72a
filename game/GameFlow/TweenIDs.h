#pragma once

#include <array>

#include "sdk/Foundation/TweenIDsBase.h"

namespace Popfall {

// The game's tween identifiers; Ids are spared by every reset, after the SDK's.
struct TweenIDs : BrindleSDKSlim::TweenIDsBase {
  static constexpr int Example = 1;
  static constexpr std::array<int, 1> Ids{Example};
};

}  // namespace Popfall
