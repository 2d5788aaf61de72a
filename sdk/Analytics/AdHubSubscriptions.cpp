/*
 * Carries ad notifications from the ads manager's global hubs to the analytics manager. Connect
 * puts one handler on each hub event it uses, and each handler converts the ads module's error or
 * result type to the analytics one before calling the manager. Every subscription leaves behind a
 * remover, and Clear runs these to undo the whole set.
 */
#include "sdk/Analytics/AdHubSubscriptions.h"

#include <string>

#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Analytics/AnalyticsManagerBase.h"

namespace BrindleSDKSlim {

namespace {

Analytics::AdError ToAdError(const IAdNetworkError& i_Error) {
  return {i_Error.getCode(), i_Error.getDescription()};
}

// The number is carried over unchecked, so the two enums must keep the same numbering. A value
// outside 0 to 2 passes through and is treated as waited when its key is chosen.
Analytics::AdAvailability ToAvailability(eAdsAvailabilityResult i_Result) {
  return static_cast<Analytics::AdAvailability>(static_cast<int>(i_Result));
}

// Only Clicked is singled out; any other success value counts as watched.
Analytics::AdShownResult ToShownResult(eVideoAdsSuccessResult i_Result) {
  return i_Result == eVideoAdsSuccessResult::Clicked ? Analytics::AdShownResult::Clicked
                                                     : Analytics::AdShownResult::Watched;
}

}  // namespace

template <typename E, typename H>
void AdHubSubscriptions::Add(E& io_Event, H i_Handler) {
  // The id ties the remover to this one handler. The remover holds the hub by reference, so the
  // hub must still exist when Clear runs.
  const auto id = io_Event.Add(std::move(i_Handler));
  m_Removers.push_back([&io_Event, id] { io_Event.Remove(id); });
}

void AdHubSubscriptions::Connect(AnalyticsManagerBase& i_Manager) {
  // Dropping the old handlers first keeps a second Connect from reporting every ad twice.
  Clear();
  AnalyticsManagerBase* manager = &i_Manager;
  BannerEvents& banner = AdsManagerBase::BannerEventsGlobal;
  Add(banner.ShownEvent, [manager](const std::string& i_Placement) { manager->OnBannerShown(i_Placement); });
  Add(banner.FailedEvent, [manager](const std::string& i_Placement, const IAdNetworkError& i_Error) {
    manager->OnBannerFailed(i_Placement, ToAdError(i_Error));
  });

  InterstitialEvents& interstitial = AdsManagerBase::InterstitialEventsGlobal;
  Add(interstitial.AvailabilityEvent, [manager](const std::string& i_Placement, eAdsAvailabilityResult i_Result) {
    manager->OnInterstitialAvailability(i_Placement, ToAvailability(i_Result));
  });
  Add(interstitial.OpenEvent, [manager](const std::string& i_Placement) { manager->OnInterstitialOpen(i_Placement); });
  Add(interstitial.ShownEvent, [manager](eVideoAdsSuccessResult i_Result, const std::string& i_Placement) {
    manager->OnInterstitialShown(ToShownResult(i_Result), i_Placement);
  });
  Add(interstitial.ShownFailEvent, [manager](const std::string& i_Placement, const IAdNetworkError& i_Error) {
    manager->OnInterstitialFailed(i_Placement, ToAdError(i_Error));
  });

  RewardVideoEvents& reward = AdsManagerBase::RewardVideoEventsGlobal;
  Add(reward.AvailabilityEvent, [manager](const std::string& i_Placement, eAdsAvailabilityResult i_Result) {
    manager->OnRewardVideoAvailability(i_Placement, ToAvailability(i_Result));
  });
  Add(reward.OpenEvent, [manager](const std::string& i_Placement) { manager->OnRewardVideoOpen(i_Placement); });
  Add(reward.SuccessEvent, [manager](eVideoAdsSuccessResult i_Result, const std::string& i_Placement) {
    manager->OnRewardVideoShown(ToShownResult(i_Result), i_Placement);
  });
  Add(reward.FailEvent, [manager](const std::string& i_Placement, const IAdNetworkError& i_Error) {
    manager->OnRewardVideoFailed(i_Placement, ToAdError(i_Error));
  });
}

void AdHubSubscriptions::Clear() {
  // Emptying the list afterwards makes a repeated Clear, such as the destructor's, do nothing.
  for (auto& remove : m_Removers) remove();
  m_Removers.clear();
}

}  // namespace BrindleSDKSlim
