/*
 * Starts the MAX service, settles consent and forwards ad requests to the banner, interstitial and
 * rewarded-video units. SetClient must come before Init, which does not start the service without
 * a client. When the service reports that it is initialised, OnSdkInitialized sends the consent,
 * schedules the unit starts and raises the completion event, all on the main thread.
 */
#include "sdk/Ads/MAX/MAXMediation.h"

#include "engine/Core/GameObject.h"
#include "sdk/Ads/Mediation/FindChildUnit.h"
#include "sdk/Ads/Config/AdsMediationEditor.h"
#include "sdk/Ads/Mediation/PostToMainThread.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Foundation/ConsentEvents.h"
#include "sdk/Menus/Screens/MenuManagerBase.h"
#include "sdk/Storage/StorageManagerBase.h"

namespace BrindleSDKSlim {

namespace {

using Kind = MediationNotification::Kind;

// Dialog states below this value, such as 0 and 1, open the consent screen when consent is
// missing; 2 and above do not.
constexpr int k_ConsentDoesNotApply = 2;

}  // namespace

void MAXMediation::SetClient(std::shared_ptr<IMediationClient> i_Client) {
  // The references are found first, since a unit not found here would get no client.
  SetRefs();
  if (MAXBanner) MAXBanner->SetClient(i_Client);
  if (MAXInterstitial) MAXInterstitial->SetClient(i_Client);
  if (MAXRewardVideo) MAXRewardVideo->SetClient(i_Client);
  m_Client.SetClient(std::move(i_Client));
}

void MAXMediation::SetRefs() {
  FindChildUnit(GetGameObject(), MAXBanner);
  FindChildUnit(GetGameObject(), MAXInterstitial);
  FindChildUnit(GetGameObject(), MAXRewardVideo);
}

void MAXMediation::Init(std::function<void()> i_Completion) {
  // Registered before the client check, so a completion passed without a client is kept for a
  // later initialisation.
  if (i_Completion) m_OnInitialized.Add(std::move(i_Completion));
  IMediationClient* client = m_Client.Client();
  if (!client) return;
  const Engine::Ref<MAXMediation> self(this);
  m_Client.Add(Kind::Initialised, [self](const MediationNotification& i_Note) {
    PostToMainThread(self, [state = i_Note.consentDialogState](MAXMediation& i_Adapter) {
      i_Adapter.OnSdkInitialized(state);
    });
  });
  // Subscribed here rather than in the interstitial unit, whose own load handling starts only
  // after a delay.
  m_Client.Add(Kind::InterstitialLoaded, [self](const MediationNotification&) {
    PostToMainThread(self, [](MAXMediation& i_Adapter) { i_Adapter.m_OnInterstitialAdReady.Raise(); });
  });
  // The handlers are in place and the key is set before Initialize, so its answer cannot arrive
  // unheard.
  client->SetSdkKey(AdsMediationEditor::Instance().MAXSDKKey);
  client->Initialize();
}

// Consent goes to the service only once the player has given it, or when none is needed.
bool MAXMediation::ConsentForClient() {
  if (!GameConfigBase::Current().Menus.GDPR.IsGDPRRequired) return true;
  // Without storage there is no proof of consent, so the answer is false.
  StorageManagerBase* storage = StorageManagerBase::TryInstance();
  return storage && storage->IsGDPRConsentGiven();
}

void MAXMediation::OnSdkInitialized(int i_ConsentDialogState) {
  IMediationClient* client = m_Client.Client();
  const bool consent = ConsentForClient();
  client->SetHasUserConsent(consent);
  if (!consent) {
    // A later acceptance is passed on; a refusal needs no call, because false has already been
    // sent. The handler shares ownership of the client, so it stays valid for as long as the
    // handler exists.
    m_ConsentAnswer = ConsentEvents::OnConsentAnswered.Add([client = m_Client.SharedClient()](bool i_Accepted) {
      if (i_Accepted) client->SetHasUserConsent(true);
    });
    if (i_ConsentDialogState < k_ConsentDoesNotApply)
      if (MenuManagerBase* menus = MenuManagerBase::TryInstance()) menus->OpenMenuScreen(k_ConsentScreen);
  }
  ScheduleUnitStarts();
  // Set before the event is raised, so completion handlers run with the adapter already marked as
  // initialised.
  m_IsInit = true;
  m_OnInitialized.Raise();
}

// Spreads the unit starts over time: with m_DelayInit at 1, the banner starts after 1 s, the
// interstitial after 6 s and the rewarded video after 10 s. Each reference is checked when its
// work runs.
void MAXMediation::ScheduleUnitStarts() {
  const float delay = static_cast<float>(m_DelayInit);
  const Engine::Ref<MAXMediation> self(this);
  PostToMainThread(self, [](MAXMediation& i_Adapter) {
    if (i_Adapter.MAXBanner) i_Adapter.MAXBanner->Initialize();
  }, delay);
  PostToMainThread(self, [](MAXMediation& i_Adapter) {
    if (i_Adapter.MAXInterstitial) i_Adapter.MAXInterstitial->Initialize();
  }, delay + 5.f);
  PostToMainThread(self, [](MAXMediation& i_Adapter) {
    if (i_Adapter.MAXRewardVideo) i_Adapter.MAXRewardVideo->Initialize();
  }, delay + 9.f);
}

// A missing unit counts as no ad available.
bool MAXMediation::IsInterstitialAvailable() { return MAXInterstitial && MAXInterstitial->IsInterstitialAvailable(); }

bool MAXMediation::IsRewardVideoAvailable() { return MAXRewardVideo && MAXRewardVideo->IsRewardVideoAvailable(); }

// Without a banner unit the request is dropped and the record hears nothing from here.
void MAXMediation::ShowBanner(std::shared_ptr<BannerEvents> i_Events) {
  if (MAXBanner) MAXBanner->ShowBanner(std::move(i_Events));
}

void MAXMediation::ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool i_Simulated) {
  if (MAXInterstitial) MAXInterstitial->ShowInterstitial(std::move(i_Events), i_Simulated);
}

void MAXMediation::ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_Simulated) {
  if (MAXRewardVideo) MAXRewardVideo->ShowRewardVideo(std::move(i_Events), i_Simulated);
}

void MAXMediation::HideBanner() {
  if (MAXBanner) MAXBanner->HideBanner();
}

void MAXMediation::DestroyBanner() {
  if (MAXBanner) MAXBanner->DestroyBanner();
}

void MAXMediation::LoadInterstitial() {
  if (MAXInterstitial) MAXInterstitial->LoadInterstitial();
}

void MAXMediation::ShowMediationDebugger() {
  if (IMediationClient* client = m_Client.Client()) client->ShowMediationDebugger();
}

void MAXMediation::OnDestroy() {
  // The consent event is static and outlives this component, so its handler has to be removed
  // here.
  ConsentEvents::OnConsentAnswered.Remove(m_ConsentAnswer);
  m_Client.Clear();
}

}  // namespace BrindleSDKSlim
