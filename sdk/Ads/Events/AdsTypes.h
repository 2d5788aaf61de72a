/*
 * Shared names and result codes for ads; BannerEvents::ResetCallbacks reads "None" as no
 * placement, so a real placement must not use that name.
 */
#pragma once

#include <cstdint>

namespace BrindleSDKSlim {

struct AdsConstants {
  // No placement was given.
  static constexpr const char* k_None = "None";
};

struct eBannerPlacements {
  static constexpr const char* k_Main = "main";
};

enum class eAdsAvailabilityResult : std::int32_t { Success = 0, Not_Available = 1, Waited = 2 };

enum class eVideoAdsSuccessResult : std::int32_t { Watched = 0, Clicked = 1 };

}  // namespace BrindleSDKSlim
