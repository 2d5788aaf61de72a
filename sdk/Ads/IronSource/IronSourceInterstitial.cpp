/*
 * Turns ironSource interstitial notifications into events on the current record and mutes the game
 * around the ad. Each handled notification goes through OnMain, which posts its work to the main
 * thread and hands it the unit and its record. The simulation calls the same handlers, so it takes
 * the same path as a real show.
 */
#include "sdk/Ads/IronSource/IronSourceInterstitial.h"

#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Ads/Mediation/EnsureRecord.h"
#include "sdk/Ads/Mediation/PostToMainThread.h"
#include "sdk/Ads/Sound/AdsAudioMute.h"

namespace BrindleSDKSlim {

// The record is resolved inside the posted work, so a notification that waits in the queue reports
// to the record held when it runs, not when it arrived.
template <typename F>
void IronSourceInterstitial::OnMain(F i_Work) {
  PostToMainThread(Engine::Ref<IronSourceInterstitial>(this), [work = std::move(i_Work)](IronSourceInterstitial& i_Unit) {
    work(i_Unit, EnsureRecord(i_Unit.m_InterstitialEventsDummy, AdsManagerBase::InterstitialEventsGlobal));
  });
}

void IronSourceInterstitial::SimulateShownSuccessAndClose() {
  OnInterstitialDisplayed();
  OnInterstitialClosed();
}

void IronSourceInterstitial::OnInterstitialOpened() {
  OnMain([](IronSourceInterstitial&, InterstitialEvents& i_Record) { i_Record.OnOpened(); });
}

void IronSourceInterstitial::OnInterstitialClicked() {
  OnMain([](IronSourceInterstitial& i_Unit, InterstitialEvents&) { i_Unit.m_Clicked = true; });
}

void IronSourceInterstitial::OnInterstitialDisplayed() {
  OnMain([](IronSourceInterstitial& i_Unit, InterstitialEvents& i_Record) {
    i_Record.OnShownSuccess(i_Unit.m_Clicked ? eVideoAdsSuccessResult::Clicked : eVideoAdsSuccessResult::Watched);
    AdsAudioMute::MuteAllAudioSources();
  });
}

void IronSourceInterstitial::OnInterstitialClosed() {
  OnMain([](IronSourceInterstitial&, InterstitialEvents& i_Record) {
    i_Record.OnClosed();
    // Undoes the mute made on display; without it the game would stay silent after the ad.
    AdsAudioMute::UnMuteAllAudioSources();
  });
}

// The service's own error is not passed on: the record hears a fixed one.
void IronSourceInterstitial::OnInterstitialShowFailed(const IronSourceError&) {
  OnMain([](IronSourceInterstitial&, InterstitialEvents& i_Record) {
    i_Record.OnShownFailed(IAdNetworkError("100", "Dummy Description"));
  });
}

}  // namespace BrindleSDKSlim
