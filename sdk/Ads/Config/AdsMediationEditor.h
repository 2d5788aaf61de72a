#pragma once

#include <cstdint>
#include <string>

#include "engine/Data/ConfigReader.h"
#include "sdk/Foundation/SingletonAsset.h"

namespace BrindleSDKSlim {

enum class eMediationNetworks : std::int32_t { None = 0, ironSource = 1, MAX = 2, SUPERERA = 3 };

// The publisher's mediation account data: keys and ad unit identifiers. Configuration, never
// built in.
class AdsMediationEditor : public SingletonAsset<AdsMediationEditor> {
 public:
  static constexpr const char* k_AssetFile = "config/AdsMediation.json";

  eMediationNetworks MediationNetworks = eMediationNetworks::MAX;
  std::string MAXSDKKey;
  std::string MAXBannerAdUnitIdAndroid;
  std::string MAXBannerAdUnitIdIOS;
  std::string MAXInterstitialAdUnitIdAndroid;
  std::string MAXInterstitialAdUnitIdIOS;
  std::string MAXRewardVideoAdUnitIdAndroid;
  std::string MAXRewardVideoAdUnitIdIOS;
  std::string IronSourceAppleID;
  std::string IronSourceAndroidID;
  std::string AdMobAppIdAndroid;
  std::string AdMobAppIdIos;

  // The unit of this platform; desktop builds stand in for Android.
  const std::string& BannerUnit() const { return MAXBannerAdUnitIdAndroid; }
  const std::string& InterstitialUnit() const { return MAXInterstitialAdUnitIdAndroid; }
  const std::string& RewardVideoUnit() const { return MAXRewardVideoAdUnitIdAndroid; }

  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace BrindleSDKSlim
