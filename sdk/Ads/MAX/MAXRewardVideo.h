#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "sdk/Ads/Mediation/ClientSubscriptions.h"
#include "sdk/Ads/Mediation/LoadRetry.h"
#include "sdk/Ads/Mediation/IRewardVideo.h"

namespace BrindleSDKSlim {

// The MAX rewarded-video unit: loads at start and after every show, retries failed loads like
// the interstitial, mutes the game while the video is on screen, and closes each video with
// whether its reward arrived. The close runs 0.05 s of real time after the hidden notification,
// so a reward delivered just before it counts.
class MAXRewardVideo : public Engine::Component, public IRewardVideo {
 public:
  static constexpr float k_CloseDelay = 0.05f;

  void SetClient(std::shared_ptr<IMediationClient> i_Client) { m_Client.SetClient(std::move(i_Client)); }

  void Initialize() override;
  bool IsRewardVideoAvailable() override;
  void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_Simulated) override;
  void LoadRewardVideo();
  void SimulateShownSuccessAndClose() override;
  void SimulateFailedRewardVideoLoad() override;

  int RetryAttempt() const { return m_Retry.Attempt(); }
  double RetryDelay() const { return m_Retry.Delay(); }
  void OnDestroy() override { m_Client.Clear(); }

 private:
  void OnLoaded() { m_Retry.Reset(); }
  void OnLoadFailed();
  void OnDisplayed();
  void OnRewardReceived();
  void OnDisplayFailed(int i_Code);
  void PostClose();
  void OnClosed();
  RewardVideoEvents& Record();

  ClientSubscriptions m_Client;
  std::shared_ptr<RewardVideoEvents> m_RewardVideoEventsDummy;
  bool m_IsRVSuccess = false;
  bool m_Clicked = false;
  LoadRetry m_Retry;
};

}  // namespace BrindleSDKSlim
