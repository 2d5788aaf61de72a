#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "sdk/RemoteSettings/FirebaseGenericValueType.h"

namespace BrindleSDKSlim {

// The remote-configuration values with their keys and defaults.
class FirebaseRemoteConfigBase {
 public:
  using ConfigValue = std::variant<bool, int, float, std::string>;

  virtual ~FirebaseRemoteConfigBase() = default;

  int FetchTimeSpanHours = 6;
  std::string FlushDeviceConfig = "1";
  FirebaseStringValue ConfigVersion{"ConfigVersion", "0.1"};
  FirebaseIntValue MaxContinueAmount{"MaxContinueAmount", 1};
  FirebaseStringValue ABTestVersion{"ABTestVersion", ""};
  FirebaseBoolValue IsAdsEnabled{"IsAdsEnabled", true};
  FirebaseBoolValue IsBannerEnabled{"IsBannerEnabled", false};
  FirebaseBoolValue IsInterstitialEnabled{"IsInterstitialEnabled", false};
  FirebaseBoolValue IsRewardVideosEnabled{"IsRewardVideosEnabled", true};
  FirebaseBoolValue InterstitalSessionStartEnabled{"InterstitalSessionStartEnabled", false};
  FirebaseIntValue InterstitialLevelCompleteCounter{"InterstitialLevelCompleteCounter", 0};
  FirebaseIntValue InterstitialLevelFailedCounter{"InterstitialLevelFailedCounter", 0};
  FirebaseIntValue InterstitialMinLevel{"InterstitialMinLevel", 0};
  FirebaseIntValue RewardVideoCoolDown{"RewardVideoCoolDown", 0};
  FirebaseIntValue InterstitialCoolDown{"InterstitialCoolDown", 0};
  FirebaseBoolValue IsTestSuiteEnabled{"IsTestSuiteEnabled", false};
  FirebaseBoolValue IsRateUsEnabled{"IsRateUsEnabled", true};
  // Key -> current value, in insertion order; rebuilt at every preparation.
  std::vector<std::pair<std::string, ConfigValue>> ConfigDefaults;

  bool IsInterstitialTimeBased() const {
    return RewardVideoCoolDown.Value() > 0 || InterstitialCoolDown.Value() > 0;
  }
  bool IsInterstitialOrRewardVideoDisabled() const {
    return RewardVideoCoolDown.Value() <= 0 || InterstitialCoolDown.Value() <= 0;
  }

  // SetDefaults, then the flush rule.
  virtual void Prepare();
  virtual void SetDefaults();
  // Hooks for a remote source; this build has none.
  virtual void OnFirebaseInitialized() {}
  virtual void RefrectPropertiesSafe() {}

  // "Firebase-RemoteConfig-DefaultValues (Vars: N):\n" and one "key = value\n" line per entry.
  std::string DefaultValuesListing() const;

 private:
  // A stored marker that differs from FlushDeviceConfig deletes every stored remote value.
  void ApplyFlushRule();
};

}  // namespace BrindleSDKSlim
