#pragma once

#include <cstdint>

namespace BrindleSDKSlim {

// Its names are the placements sent with the interstitial.
enum class eInterstitialType : std::int32_t { on_win = 0, on_lose = 1, time_based = 2, on_launch = 3, debug = 4 };

const char* ToPlacement(eInterstitialType i_Type);

}  // namespace BrindleSDKSlim
