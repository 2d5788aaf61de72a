/*
 * Counts quick taps to reveal a panel of ad test actions. Awake keeps the label's template and
 * hides the object, TryOpenTestSuiteClicked counts the taps and calls Open, and Close hides it
 * again. The actions that load, show or hide ads go through the ads manager, while those that
 * simulate a failed load go straight to the current network's ad unit; both do nothing when their
 * target is missing.
 */
#include "sdk/Ads/Simulated/AdsDebugButtons.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/UI/Text.h"
#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Ads/Config/AdsMediation.h"
#include "sdk/Ads/Events/AdsLogEvents.h"
#include "sdk/RemoteSettings/RemoteSettingsManager.h"

namespace BrindleSDKSlim {

namespace {

AdsManagerBase* Ads() { return AdsManagerBase::TryInstance(); }

std::string Format(const std::string& i_Format, bool i_State) {
  std::string text = i_Format;
  // Only the first "{0}" is replaced, and a text without one is returned unchanged.
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, i_State ? "True" : "False");
  return text;
}

}  // namespace

void AdsDebugButtons::Awake() {
  // The template must be kept apart from the label, because the first WriteLabel replaces "{0}" in
  // the label's text. A format that is already set wins.
  if (m_ForceDummyAdsFormat.empty() && ForceDummyAds) m_ForceDummyAdsFormat = ForceDummyAds->GetText();
  GetGameObject().SetActive(false);
}

void AdsDebugButtons::TryOpenTestSuiteClicked() {
  if (!RemoteSettingsManager::Instance().FirebaseRemoteConfig.IsTestSuiteEnabled.Value()) return;
  const double now = Engine::Time::UnscaledTimeSinceStart();
  // With the defaults the first tap sets the counter to 5, and taps two to six bring it to 0,
  // which opens the panel. A tap after more than 2 seconds counts as a new first tap.
  if (m_TimeFromLastClick >= 0.0 && now - m_TimeFromLastClick <= AllowedLastClickDeltaTime) {
    if (--ClickCounter <= 0) Open();
  } else {
    ClickCounter = ClickCounterDefault - 1;
  }
  m_TimeFromLastClick = now;
}

void AdsDebugButtons::Open() {
  GetGameObject().SetActive(true);
  ClickCounter = ClickCounterDefault;
  AdsLogEvents::OnLogEvent.Raise("TestSuite", "ShowingAdsDebugButtons");
}

void AdsDebugButtons::Close() {
  GetGameObject().SetActive(false);
  ClickCounter = ClickCounterDefault;
}

void AdsDebugButtons::WriteLabel(Engine::Text* i_Label) const {
  if (i_Label && !m_ForceDummyAdsFormat.empty())
    i_Label->SetText(Format(m_ForceDummyAdsFormat, AdsMediation::Instance().UseDummyAdsOnDevice()));
}

void AdsDebugButtons::ShowMediationDebugPanel() {
  if (AdsManagerBase* ads = Ads()) ads->ShowMediationDebugPanel();
}

void AdsDebugButtons::ToggleForceDummyAds(Engine::Text* i_Label) {
  AdsMediation::Instance().ToggleForceUseDummyAdsOnDevice();
  // Written after the toggle so that the label shows the new state.
  WriteLabel(i_Label);
}

void AdsDebugButtons::TestShowBanner() {
  if (AdsManagerBase* ads = Ads()) ads->ShowBanner("TestShowBanner");
}

void AdsDebugButtons::TestFailBanner() {
  if (IMediationNetwork* adapter = AdsManagerBase::CurrentMediationNetwork(); adapter && adapter->Banner()) adapter->Banner()->SimulateFailedBannerLoad();
}

void AdsDebugButtons::TestHideBanner() {
  if (AdsManagerBase* ads = Ads()) ads->HideBanner();
}

void AdsDebugButtons::TestDestroyBanner() {
  if (AdsManagerBase* ads = Ads()) ads->DestroyBanner();
}

void AdsDebugButtons::TestLoadInterstitial() {
  if (AdsManagerBase* ads = Ads()) ads->LoadInterstitial();
}

void AdsDebugButtons::TestShowInterstitial() {
  if (AdsManagerBase* ads = Ads()) ads->ShowInterstitial("debug");
}

void AdsDebugButtons::TestFailInterstitial() {
  if (IMediationNetwork* adapter = AdsManagerBase::CurrentMediationNetwork(); adapter && adapter->Interstitial())
    adapter->Interstitial()->SimulateFailedInterstitialLoad();
}

void AdsDebugButtons::TestShowRewardVideo() {
  // The callbacks are empty, so watching this video pays nothing.
  if (AdsManagerBase* ads = Ads())
    ads->ShowRewardVideo([](eVideoAdsSuccessResult, const std::string&) {}, "TestPlacement", {}, {}, {});
}

void AdsDebugButtons::TestFailShowRewardVideo() {
  if (IMediationNetwork* adapter = AdsManagerBase::CurrentMediationNetwork(); adapter && adapter->RewardVideo())
    adapter->RewardVideo()->SimulateFailedRewardVideoLoad();
}

}  // namespace BrindleSDKSlim
