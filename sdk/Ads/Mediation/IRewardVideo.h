/*
 * Lets callers check and show a network's rewarded video; there is no load call, so a unit must
 * load by itself, as MAXRewardVideo does.
 */
#pragma once

#include <memory>

#include "sdk/Ads/Events/RewardVideoEvents.h"

namespace BrindleSDKSlim {

class IRewardVideo {
 public:
  virtual ~IRewardVideo() = default;
  virtual void Initialize() = 0;
  virtual bool IsRewardVideoAvailable() = 0;
  virtual void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_Simulated) = 0;
  virtual void SimulateShownSuccessAndClose() = 0;
  virtual void SimulateFailedRewardVideoLoad() = 0;
};

}  // namespace BrindleSDKSlim
