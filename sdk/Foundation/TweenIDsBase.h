#pragma once

#include <array>

namespace BrindleSDKSlim {

// Identifiers that tweens may carry; a reset kills every tween except those in the exclusion list.
struct TweenIDsBase {
  static constexpr int RateUsRays = -100;
  static constexpr int NoKillOnReset = -90;
  static constexpr int Default = -80;
  // The SDK's part of the reset exclusion list (Default is not spared).
  static constexpr std::array<int, 2> IdsBase{RateUsRays, NoKillOnReset};
};

}  // namespace BrindleSDKSlim
