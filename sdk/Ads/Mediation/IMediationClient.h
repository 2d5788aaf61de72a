#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace BrindleSDKSlim {

// What the mediation service's client reports. Only the fields of the kind are set.
struct MediationNotification {
  enum class Kind {
    Initialised,  // consentDialogState: 0 unknown, 1 applies, 2 does not apply
    InterstitialLoaded,
    InterstitialLoadFailed,
    InterstitialDisplayed,
    InterstitialDisplayFailed,
    InterstitialClicked,
    InterstitialHidden,
    RewardedLoaded,
    RewardedLoadFailed,
    RewardedDisplayed,
    RewardedDisplayFailed,
    RewardedClicked,
    RewardedReceivedReward,  // rewardLabel, rewardAmount
    RewardedHidden,
    BannerLoadFailed,
  };
  Kind kind = Kind::Initialised;
  std::string unitId;
  int errorCode = 0;
  int consentDialogState = 0;
  std::string rewardLabel;
  int rewardAmount = 0;
};

// The mediation service's client library as the adapter uses it. Notifications arrive on the
// client's own thread, never inside a call.
class IMediationClient {
 public:
  using Handler = std::function<void(const MediationNotification&)>;
  using HandlerId = std::uint64_t;

  virtual ~IMediationClient() = default;

  virtual void SetSdkKey(const std::string& i_Key) = 0;
  virtual void Initialize() = 0;
  virtual void SetHasUserConsent(bool i_Consent) = 0;
  virtual void ShowMediationDebugger() = 0;

  virtual void CreateBanner(const std::string& i_UnitId) = 0;  // at the bottom centre
  virtual void SetBannerBackgroundColor(const std::string& i_UnitId, const std::string& i_Color) = 0;
  virtual void SetBannerPlacement(const std::string& i_UnitId, const std::string& i_Placement) = 0;
  virtual void ShowBanner(const std::string& i_UnitId) = 0;
  virtual void HideBanner(const std::string& i_UnitId) = 0;
  virtual void DestroyBanner(const std::string& i_UnitId) = 0;

  virtual void LoadInterstitial(const std::string& i_UnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& i_UnitId) = 0;
  virtual void ShowInterstitial(const std::string& i_UnitId, const std::string& i_Placement) = 0;

  virtual void LoadRewardedAd(const std::string& i_UnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& i_UnitId) = 0;
  virtual void ShowRewardedAd(const std::string& i_UnitId, const std::string& i_Placement) = 0;

  // Several handlers per kind are allowed.
  virtual HandlerId Subscribe(MediationNotification::Kind i_Kind, Handler i_Handler) = 0;
  virtual void Unsubscribe(HandlerId i_Id) = 0;
};

}  // namespace BrindleSDKSlim
