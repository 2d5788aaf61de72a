#pragma once

#include <cstdint>

namespace BrindleSDKSlim {

// The answer of a rewarded-video request.
enum class eRewardVideoCallResult : std::int32_t {
  Success = 0,
  AdsMediationNotInitialized = 1,
  AdsMediationIsDisabledByRemoteSettings = 2,
  RewardVideoIsDisabledByRemoteSettings = 3,
  RewardVideoIsNotAvailable = 4,
  OpenedRVConfirmationScreen = 5,  // the rewarded-video button's own answer
};

}  // namespace BrindleSDKSlim
