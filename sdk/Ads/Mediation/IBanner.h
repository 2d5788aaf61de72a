/*
 * Lets callers drive a network's banner without knowing the service behind it; the record is
 * shared, so it can outlive the call that passes it.
 */
#pragma once

#include <memory>

#include "sdk/Ads/Events/BannerEvents.h"

namespace BrindleSDKSlim {

class IBanner {
 public:
  virtual ~IBanner() = default;
  virtual void Initialize() = 0;
  virtual void ShowBanner(std::shared_ptr<BannerEvents> i_Events) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void SimulateFailedBannerLoad() = 0;
  virtual void OnApplicationPause(bool i_Paused) = 0;
};

}  // namespace BrindleSDKSlim
