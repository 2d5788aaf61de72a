/*
 * Forwards mediation requests to the ironSource banner, interstitial and rewarded-video units
 * found under this game object. SetRefs fills the three references, and each forwarding call
 * checks its own first.
 */
#include "sdk/Ads/IronSource/IronSourceMediation.h"

#include "engine/Core/GameObject.h"
#include "sdk/Ads/Mediation/FindChildUnit.h"

namespace BrindleSDKSlim {

void IronSourceMediation::SetRefs() {
  FindChildUnit(GetGameObject(), IronSourceBanner);
  FindChildUnit(GetGameObject(), IronSourceInterstitial);
  FindChildUnit(GetGameObject(), IronSourceRewardVideo);
}

// A missing unit counts as unavailable. The units shown here answer false as well, so the result
// is false either way.
bool IronSourceMediation::IsInterstitialAvailable() {
  return IronSourceInterstitial && IronSourceInterstitial->IsInterstitialAvailable();
}

bool IronSourceMediation::IsRewardVideoAvailable() {
  return IronSourceRewardVideo && IronSourceRewardVideo->IsRewardVideoAvailable();
}

// Without a banner unit the record is dropped and none of its events is raised here.
void IronSourceMediation::ShowBanner(std::shared_ptr<BannerEvents> i_Events) {
  if (IronSourceBanner) IronSourceBanner->ShowBanner(std::move(i_Events));
}

void IronSourceMediation::ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool i_Simulated) {
  if (IronSourceInterstitial) IronSourceInterstitial->ShowInterstitial(std::move(i_Events), i_Simulated);
}

void IronSourceMediation::ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_Simulated) {
  if (IronSourceRewardVideo) IronSourceRewardVideo->ShowRewardVideo(std::move(i_Events), i_Simulated);
}

}  // namespace BrindleSDKSlim
