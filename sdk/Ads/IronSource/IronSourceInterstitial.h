#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "sdk/Ads/IronSource/IronSourceTypes.h"
#include "sdk/Ads/Mediation/IInterstitial.h"

namespace BrindleSDKSlim {

// The ironSource interstitial unit: requests do nothing; notifications are handled on the main
// thread like the MAX unit's, without reloads or retries.
class IronSourceInterstitial : public Engine::Component, public IInterstitial {
 public:
  std::string AndroidPlacementId = "interstitial_android";
  std::string IOSPlacementId = "interstitial_ios";

  void Initialize() override {}
  bool IsInterstitialAvailable() override { return false; }
  void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool /*i_Simulated*/) override {
    m_InterstitialEventsDummy = std::move(i_Events);
  }
  void LoadInterstitial() override {}
  void SimulateShownSuccessAndClose() override;
  // Builds its error and reports nothing: a load failure has no listener here.
  void SimulateFailedInterstitialLoad() override { OnInterstitialLoadFailed({100, "Simulated Interstitial Error"}); }

  // The service's notifications (any thread).
  void OnInterstitialLoaded() {}
  void OnInterstitialLoadFailed(const IronSourceError& /*i_Error*/) {}
  void OnInterstitialOpened();
  void OnInterstitialClicked();
  void OnInterstitialDisplayed();
  void OnInterstitialClosed();
  void OnInterstitialShowFailed(const IronSourceError& i_Error);

 private:
  template <typename F>
  void OnMain(F i_Work);

  std::shared_ptr<InterstitialEvents> m_InterstitialEventsDummy;
  bool m_Clicked = false;
};

}  // namespace BrindleSDKSlim
