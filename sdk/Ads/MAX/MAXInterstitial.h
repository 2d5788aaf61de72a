#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "sdk/Ads/Mediation/ClientSubscriptions.h"
#include "sdk/Ads/Mediation/LoadRetry.h"
#include "sdk/Ads/Mediation/IInterstitial.h"

namespace BrindleSDKSlim {

// The MAX interstitial unit: loads, retries failed loads after 2, 4, 8, 16, 16 … seconds (once it
// has started), shows, reloads after every show and mutes the game while the ad is on screen.
// Every notification's work runs on the main thread; only the reload request stays on the
// client's thread.
class MAXInterstitial : public Engine::Component, public IInterstitial {
 public:
  std::string AndroidPlacementId = "interstitial_android";
  std::string IOSPlacementId = "interstitial_ios";

  // Display notifications are handled from here on, so every interstitial shown closes, even one
  // shown before the unit starts.
  void SetClient(std::shared_ptr<IMediationClient> i_Client);

  void Initialize() override;
  bool IsInterstitialAvailable() override;
  void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool i_Simulated) override;
  void LoadInterstitial() override;
  void SimulateShownSuccessAndClose() override;
  void SimulateFailedInterstitialLoad() override;

  int RetryAttempt() const { return m_Retry.Attempt(); }
  double RetryDelay() const { return m_Retry.Delay(); }
  void OnDestroy() override { m_Client.Clear(); }

 private:
  void OnLoaded() { m_Retry.Reset(); }
  void OnLoadFailed();
  void OnDisplayFailed(int i_Code);
  void OnDisplayed();
  void OnHidden();
  InterstitialEvents& Record();

  ClientSubscriptions m_Client;
  std::shared_ptr<InterstitialEvents> m_InterstitialEventsDummy;
  bool m_Clicked = false;
  bool m_Started = false;
  LoadRetry m_Retry;
};

}  // namespace BrindleSDKSlim
