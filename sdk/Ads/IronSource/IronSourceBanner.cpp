/*
 * Turns ironSource banner notifications into events on the current banner record, moving the work
 * to the main thread first.
 */
#include "sdk/Ads/IronSource/IronSourceBanner.h"

#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Ads/Mediation/EnsureRecord.h"
#include "sdk/Ads/Mediation/PostToMainThread.h"

namespace BrindleSDKSlim {

// The service's own error is not passed on: the record hears a fixed one.
void IronSourceBanner::OnBannerLoadFailed(const IronSourceError&) {
  PostToMainThread(Engine::Ref<IronSourceBanner>(this), [](IronSourceBanner& i_Unit) {
    // The record is looked up when the work runs, not when the notification arrives. The text
    // "100" is parsed into the integer code 100.
    EnsureRecord(i_Unit.m_BannerEventsDummy, AdsManagerBase::BannerEventsGlobal)
        .OnFailed(IAdNetworkError("100", "Dummy Description"));
  });
}

void IronSourceBanner::OnBannerDestroyed() {
  PostToMainThread(Engine::Ref<IronSourceBanner>(this), [](IronSourceBanner& i_Unit) {
    BannerEvents& record = EnsureRecord(i_Unit.m_BannerEventsDummy, AdsManagerBase::BannerEventsGlobal);
    // One destruction raises two events, destroyed and then hidden, in the same order as the MAX
    // unit.
    record.OnDestroyed();
    record.OnHidden();
  });
}

}  // namespace BrindleSDKSlim
