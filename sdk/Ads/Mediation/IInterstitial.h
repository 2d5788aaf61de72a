/*
 * Lets callers load, check and show a network's interstitial without knowing the service behind
 * it; the record is shared, so it can outlive the call that passes it.
 */
#pragma once

#include <memory>

#include "sdk/Ads/Events/InterstitialEvents.h"

namespace BrindleSDKSlim {

class IInterstitial {
 public:
  virtual ~IInterstitial() = default;
  virtual void Initialize() = 0;
  virtual bool IsInterstitialAvailable() = 0;
  virtual void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool i_Simulated) = 0;
  virtual void LoadInterstitial() = 0;
  virtual void SimulateShownSuccessAndClose() = 0;
  virtual void SimulateFailedInterstitialLoad() = 0;
};

}  // namespace BrindleSDKSlim
