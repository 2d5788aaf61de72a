/*
 * Carries a rewarded video from load to close. Client notifications come in on the client's
 * thread, and the work that touches the unit's state or its record is posted to the main thread.
 * ShowRewardVideo stores the request's record, and the later outcomes are raised on whichever
 * record was stored last. SetClient must come before Initialize, because without a client nothing
 * is subscribed or loaded.
 */
#include "sdk/Ads/MAX/MAXRewardVideo.h"

#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Ads/Config/AdsMediationEditor.h"
#include "sdk/Ads/Mediation/EnsureRecord.h"
#include "sdk/Ads/Mediation/PostToMainThread.h"
#include "sdk/Ads/Sound/AdsAudioMute.h"

namespace BrindleSDKSlim {

namespace {

using Kind = MediationNotification::Kind;

const std::string& RewardVideoUnitId() { return AdsMediationEditor::Instance().RewardVideoUnit(); }

}  // namespace

void MAXRewardVideo::Initialize() {
  // A second call would subscribe every handler again and raise each outcome twice. Without a
  // client no id is stored, so a later call can still subscribe.
  if (!m_Client.Empty()) return;
  const Engine::Ref<MAXRewardVideo> self(this);
  auto post = [self](auto i_Work) { return PostingHandler(self, i_Work); };
  m_Client.Add(Kind::RewardedLoaded, post([](MAXRewardVideo& i_Unit, const auto&) { i_Unit.OnLoaded(); }));
  m_Client.Add(Kind::RewardedLoadFailed, post([](MAXRewardVideo& i_Unit, const auto&) { i_Unit.OnLoadFailed(); }));
  m_Client.Add(Kind::RewardedClicked, post([](MAXRewardVideo& i_Unit, const auto&) { i_Unit.m_Clicked = true; }));
  m_Client.Add(Kind::RewardedDisplayed, post([](MAXRewardVideo& i_Unit, const auto&) { i_Unit.OnDisplayed(); }));
  m_Client.Add(Kind::RewardedReceivedReward,
               post([](MAXRewardVideo& i_Unit, const auto&) { i_Unit.OnRewardReceived(); }));
  // A raw pointer, since the client holds these handlers and a shared one inside them would keep
  // the client alive through itself.
  IMediationClient* client = m_Client.Client();
  // Only the close waits. The reload goes out at once on the client's thread, with the unit id
  // taken from the notification.
  m_Client.Add(Kind::RewardedHidden, [self, client](const MediationNotification& i_Note) {
    PostToMainThread(self, [](MAXRewardVideo& i_Unit) { i_Unit.OnClosed(); }, k_CloseDelay);
    client->LoadRewardedAd(i_Note.unitId);
  });
  auto displayFailed = post([](MAXRewardVideo& i_Unit, const MediationNotification& i_Note) {
    i_Unit.OnDisplayFailed(i_Note.errorCode);
  });
  m_Client.Add(Kind::RewardedDisplayFailed, [client, displayFailed](const MediationNotification& i_Note) {
    displayFailed(i_Note);
    client->LoadRewardedAd(i_Note.unitId);
  });
  LoadRewardVideo();
}

bool MAXRewardVideo::IsRewardVideoAvailable() {
  IMediationClient* client = m_Client.Client();
  return client && client->IsRewardedAdReady(RewardVideoUnitId());
}

void MAXRewardVideo::ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_Simulated) {
  m_RewardVideoEventsDummy = std::move(i_Events);
  m_Clicked = false;
  // A reward that arrives after its own video closed must not pay the next video.
  m_IsRVSuccess = false;
  // A simulated show never reaches the client, so the Simulate calls have to supply its reward or
  // failure and its close.
  if (i_Simulated) {
    OnDisplayed();
  } else {
    IMediationClient* client = m_Client.Client();
    if (!client || !client->IsRewardedAdReady(RewardVideoUnitId())) return;
    client->ShowRewardedAd(RewardVideoUnitId(), Record().PlacementId);
  }
  Record().OnOpen();
}

void MAXRewardVideo::LoadRewardVideo() {
  if (IMediationClient* client = m_Client.Client()) client->LoadRewardedAd(RewardVideoUnitId());
}

// Takes the same steps as a real reward. The flag is set first, so the close posted 0.05 s later
// reports true.
void MAXRewardVideo::SimulateShownSuccessAndClose() {
  Record();
  OnRewardReceived();
  PostClose();
}

// Unlike a real display failure, this also posts a close, which reports false when no reward has
// been received.
void MAXRewardVideo::SimulateFailedRewardVideoLoad() {
  Record();
  OnDisplayFailed(100);
  PostClose();
}

// Posted to the main thread like OnLoaded, so the retry count changes on that thread only. A first
// failure reloads after 2 s.
void MAXRewardVideo::OnLoadFailed() {
  const double delay = m_Retry.NextDelay();
  PostToMainThread(Engine::Ref<MAXRewardVideo>(this), [](MAXRewardVideo& i_Unit) { i_Unit.LoadRewardVideo(); },
                   static_cast<float>(delay));
}

void MAXRewardVideo::OnDisplayed() {
  AdsAudioMute::MuteAllAudioSources();
  Record().OnOpened();
}

void MAXRewardVideo::OnRewardReceived() {
  m_IsRVSuccess = true;
  Record().OnSuccess(m_Clicked ? eVideoAdsSuccessResult::Clicked : eVideoAdsSuccessResult::Watched);
}

void MAXRewardVideo::OnDisplayFailed(int i_Code) {
  Record().OnFailed(IAdNetworkError(i_Code, RewardVideoUnitId()));
  // A display failure posts no close of its own, so the sound is restored here.
  AdsAudioMute::UnMuteAllAudioSources();
}

// The hidden handler's main-thread part, and a reload.
void MAXRewardVideo::PostClose() {
  PostToMainThread(Engine::Ref<MAXRewardVideo>(this), [](MAXRewardVideo& i_Unit) { i_Unit.OnClosed(); },
                   k_CloseDelay);
  LoadRewardVideo();
}

void MAXRewardVideo::OnClosed() {
  // Copied and cleared before the record is raised, so a listener that starts another video from
  // OnClosed begins with the flag down.
  const bool success = m_IsRVSuccess;
  m_IsRVSuccess = false;
  Record().OnClosed(success);
  AdsAudioMute::UnMuteAllAudioSources();
}

RewardVideoEvents& MAXRewardVideo::Record() {
  return EnsureRecord(m_RewardVideoEventsDummy, AdsManagerBase::RewardVideoEventsGlobal);
}

}  // namespace BrindleSDKSlim
