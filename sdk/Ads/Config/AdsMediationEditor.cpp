/*
 * Fills the mediation account data from named configuration entries, one entry for each field, out
 * of the same asset file that AdsMediation names.
 */
#include "sdk/Ads/Config/AdsMediationEditor.h"

namespace BrindleSDKSlim {

void AdsMediationEditor::Read(Engine::ConfigReader& i_Reader) {
  // The enum travels through an int that starts at the current value, so the default network
  // survives if the reader leaves the number untouched.
  int network = static_cast<int>(MediationNetworks);
  i_Reader.Read("MediationNetworks", network);
  MediationNetworks = static_cast<eMediationNetworks>(network);
  i_Reader.Read("MAXSDKKey", MAXSDKKey);
  i_Reader.Read("MAXBannerAdUnitIdAndroid", MAXBannerAdUnitIdAndroid);
  i_Reader.Read("MAXBannerAdUnitIdIOS", MAXBannerAdUnitIdIOS);
  i_Reader.Read("MAXInterstitialAdUnitIdAndroid", MAXInterstitialAdUnitIdAndroid);
  i_Reader.Read("MAXInterstitialAdUnitIdIOS", MAXInterstitialAdUnitIdIOS);
  i_Reader.Read("MAXRewardVideoAdUnitIdAndroid", MAXRewardVideoAdUnitIdAndroid);
  i_Reader.Read("MAXRewardVideoAdUnitIdIOS", MAXRewardVideoAdUnitIdIOS);
  i_Reader.Read("IronSourceAppleID", IronSourceAppleID);
  i_Reader.Read("IronSourceAndroidID", IronSourceAndroidID);
  i_Reader.Read("AdMobAppIdAndroid", AdMobAppIdAndroid);
  i_Reader.Read("AdMobAppIdIos", AdMobAppIdIos);
}

}  // namespace BrindleSDKSlim
