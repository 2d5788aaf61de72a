/*
 * Runs the MAX interstitial from load to close and reports each step to the current record.
 * SetClient subscribes to display notifications and Initialize later adds the load results, so
 * retries begin only after the start. Notification work is posted to the main thread, while the
 * reload after a show or a failed display goes straight to the client. m_Clicked lives from one
 * ShowInterstitial to the next and decides the reported result.
 */
#include "sdk/Ads/MAX/MAXInterstitial.h"

#include <utility>

#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Ads/Config/AdsMediationEditor.h"
#include "sdk/Ads/Mediation/EnsureRecord.h"
#include "sdk/Ads/Mediation/PostToMainThread.h"
#include "sdk/Ads/Sound/AdsAudioMute.h"

namespace BrindleSDKSlim {

namespace {

using Kind = MediationNotification::Kind;

const std::string& InterstitialUnitId() { return AdsMediationEditor::Instance().InterstitialUnit(); }

}  // namespace

void MAXInterstitial::SetClient(std::shared_ptr<IMediationClient> i_Client) {
  m_Client.SetClient(std::move(i_Client));
  // Lets Initialize subscribe to load results again on the new client.
  m_Started = false;
  IMediationClient* client = m_Client.Client();
  if (!client) return;
  const Engine::Ref<MAXInterstitial> self(this);
  // Wraps a piece of work so that it reaches this unit on the main thread.
  auto post = [self](auto i_Work) { return PostingHandler(self, i_Work); };
  m_Client.Add(Kind::InterstitialClicked, post([](MAXInterstitial& i_Unit, const auto&) { i_Unit.m_Clicked = true; }));
  m_Client.Add(Kind::InterstitialDisplayed, post([](MAXInterstitial& i_Unit, const auto&) { i_Unit.OnDisplayed(); }));
  auto displayFailed = post([](MAXInterstitial& i_Unit, const MediationNotification& i_Note) {
    i_Unit.OnDisplayFailed(i_Note.errorCode);
  });
  m_Client.Add(Kind::InterstitialDisplayFailed, [client, displayFailed](const MediationNotification& i_Note) {
    displayFailed(i_Note);
    // Requests the next ad at once, without waiting for the posted failure work to run.
    client->LoadInterstitial(i_Note.unitId);
  });
  auto hidden = post([](MAXInterstitial& i_Unit, const auto&) { i_Unit.OnHidden(); });
  m_Client.Add(Kind::InterstitialHidden, [client, hidden](const MediationNotification& i_Note) {
    client->LoadInterstitial(i_Note.unitId);
    hidden(i_Note);
  });
}

void MAXInterstitial::Initialize() {
  // Guards against subscribing twice, which would handle one failed load as two and schedule two
  // retries.
  if (m_Started || !m_Client.Client()) return;
  m_Started = true;
  const Engine::Ref<MAXInterstitial> self(this);
  auto post = [self](auto i_Work) { return PostingHandler(self, i_Work); };
  m_Client.Add(Kind::InterstitialLoaded, post([](MAXInterstitial& i_Unit, const auto&) { i_Unit.OnLoaded(); }));
  m_Client.Add(Kind::InterstitialLoadFailed,
               post([](MAXInterstitial& i_Unit, const auto&) { i_Unit.OnLoadFailed(); }));
}

bool MAXInterstitial::IsInterstitialAvailable() {
  IMediationClient* client = m_Client.Client();
  return client && client->IsInterstitialReady(InterstitialUnitId());
}

void MAXInterstitial::ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool i_Simulated) {
  m_InterstitialEventsDummy = std::move(i_Events);
  m_Clicked = false;
  if (!i_Simulated) {
    IMediationClient* client = m_Client.Client();
    if (!client) return;
    // With no ad ready, a load is requested and the call ends: OnOpened is not raised, and the ad
    // is not shown by itself once it loads.
    if (!client->IsInterstitialReady(InterstitialUnitId())) {
      client->LoadInterstitial(InterstitialUnitId());
      return;
    }
    const std::string& placement = Record().PlacementId;
    // A record without a placement of its own falls back to AndroidPlacementId.
    client->ShowInterstitial(InterstitialUnitId(), placement == AdsConstants::k_None ? AndroidPlacementId : placement);
  }
  // A simulated show skips the client and comes straight here, so the record hears the opening
  // without a real ad.
  Record().OnOpened();
}

void MAXInterstitial::LoadInterstitial() {
  if (IMediationClient* client = m_Client.Client()) client->LoadInterstitial(InterstitialUnitId());
}

// Plays the steps of a real show, with the reload requested before the closing is reported, but
// directly on the calling thread.
void MAXInterstitial::SimulateShownSuccessAndClose() {
  Record();
  OnDisplayed();
  LoadInterstitial();
  OnHidden();
}

void MAXInterstitial::SimulateFailedInterstitialLoad() {
  Record();
  OnLoadFailed();
}

void MAXInterstitial::OnLoadFailed() {
  // The wait grows with each failure in a row: the third waits 8 s, and from the fourth on it
  // stays at 16 s. A successful load resets it, so the next failure waits 2 s again.
  const double delay = m_Retry.NextDelay();
  PostToMainThread(Engine::Ref<MAXInterstitial>(this), [](MAXInterstitial& i_Unit) { i_Unit.LoadInterstitial(); },
                   static_cast<float>(delay));
}

void MAXInterstitial::OnDisplayFailed(int i_Code) { Record().OnShownFailed(IAdNetworkError(i_Code, InterstitialUnitId())); }

void MAXInterstitial::OnDisplayed() {
  Record().OnShownSuccess(m_Clicked ? eVideoAdsSuccessResult::Clicked : eVideoAdsSuccessResult::Watched);
  AdsAudioMute::MuteAllAudioSources();
}

void MAXInterstitial::OnHidden() {
  Record().OnClosed();
  AdsAudioMute::UnMuteAllAudioSources();
}

InterstitialEvents& MAXInterstitial::Record() {
  return EnsureRecord(m_InterstitialEventsDummy, AdsManagerBase::InterstitialEventsGlobal);
}

}  // namespace BrindleSDKSlim
