/*
 * Maps each interstitial type to its placement string; a value outside the enum, such as one cast
 * from an integer, falls past the switch and gives "None".
 */
#include "sdk/Ads/Manager/eInterstitialType.h"

namespace BrindleSDKSlim {

const char* ToPlacement(eInterstitialType i_Type) {
  switch (i_Type) {
    case eInterstitialType::on_win: return "on_win";
    case eInterstitialType::on_lose: return "on_lose";
    case eInterstitialType::time_based: return "time_based";
    case eInterstitialType::on_launch: return "on_launch";
    case eInterstitialType::debug: return "debug";
  }
  return "None";
}

}  // namespace BrindleSDKSlim
