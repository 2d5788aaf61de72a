/*
 * Turns ironSource rewarded-video notifications into events on the current record. Each handler
 * posts its work through OnMain; the reward sets m_IsRVSuccess, and the later closing work reads
 * it to tell the record whether the video paid out.
 */
#include "sdk/Ads/IronSource/IronSourceRewardVideo.h"

#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Ads/MAX/MAXRewardVideo.h"
#include "sdk/Ads/Mediation/EnsureRecord.h"
#include "sdk/Ads/Mediation/PostToMainThread.h"
#include "sdk/Ads/Sound/AdsAudioMute.h"

namespace BrindleSDKSlim {

template <typename F>
void IronSourceRewardVideo::OnMain(F i_Work, float i_Delay) {
  PostToMainThread(Engine::Ref<IronSourceRewardVideo>(this), [work = std::move(i_Work)](IronSourceRewardVideo& i_Unit) {
    work(i_Unit, EnsureRecord(i_Unit.m_RewardVideoEventsDummy, AdsManagerBase::RewardVideoEventsGlobal));
  }, i_Delay);
}

void IronSourceRewardVideo::ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool) {
  // Both flags are cleared with the new record, so a click or reward from an earlier video does
  // not count for this one.
  m_RewardVideoEventsDummy = std::move(i_Events);
  m_Clicked = false;
  m_IsRVSuccess = false;
}

void IronSourceRewardVideo::SimulateShownSuccessAndClose() {
  // The reward is posted without delay and the closing with one, so the closing finds
  // m_IsRVSuccess set and reports true.
  OnRewardedVideoAdRewarded({"Simulated", "Simulated", 100});
  OnRewardedVideoAdClosed();
}

void IronSourceRewardVideo::SimulateFailedRewardVideoLoad() {
  OnRewardedVideoAdShowFailed({100, "Simulated RewardVideo Error"});
  OnRewardedVideoAdClosed();
}

void IronSourceRewardVideo::OnRewardedVideoAdOpened() {
  OnMain([](IronSourceRewardVideo&, RewardVideoEvents& i_Record) {
    AdsAudioMute::MuteAllAudioSources();
    i_Record.OnOpened();
  });
}

void IronSourceRewardVideo::OnRewardedVideoAdClicked() {
  OnMain([](IronSourceRewardVideo& i_Unit, RewardVideoEvents&) { i_Unit.m_Clicked = true; });
}

void IronSourceRewardVideo::OnRewardedVideoAdRewarded(const IronSourcePlacement&) {
  OnMain([](IronSourceRewardVideo& i_Unit, RewardVideoEvents& i_Record) {
    i_Unit.m_IsRVSuccess = true;
    i_Record.OnSuccess(i_Unit.m_Clicked ? eVideoAdsSuccessResult::Clicked : eVideoAdsSuccessResult::Watched);
  });
}

void IronSourceRewardVideo::OnRewardedVideoAdClosed() {
  OnMain([](IronSourceRewardVideo& i_Unit, RewardVideoEvents& i_Record) {
    // The flag is copied and cleared before the handlers run, so a second closing without a new
    // reward reports false.
    const bool success = i_Unit.m_IsRVSuccess;
    i_Unit.m_IsRVSuccess = false;
    i_Record.OnClosed(success);
    // The delay leaves time for a reward notification that arrives just after the closing one to
    // be counted.
    AdsAudioMute::UnMuteAllAudioSources();
  }, MAXRewardVideo::k_CloseDelay);
}

void IronSourceRewardVideo::OnRewardedVideoAdShowFailed(const IronSourceError& i_Error) {
  // The error is copied into the work, since the caller's reference may be gone by the time it
  // runs on the main thread.
  OnMain([error = i_Error](IronSourceRewardVideo&, RewardVideoEvents& i_Record) {
    i_Record.OnFailed(IAdNetworkError(error.code, error.description));
    AdsAudioMute::UnMuteAllAudioSources();
  });
}

}  // namespace BrindleSDKSlim
