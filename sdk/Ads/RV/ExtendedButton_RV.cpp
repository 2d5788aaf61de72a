/*
 * Gates a button on video availability and carries each press through to its close callbacks. Both
 * kinds of Setup store the callbacks through Capture; the plain one starts following availability
 * at once, the tweened one in OnFadeAnimDelayCallback. From then on availability events,
 * reachability loss, the per-frame check in Update and the closes all change the button through
 * ApplyInteractivity, whose reason decides whether Update may turn it back on. Press and the
 * closes share m_Request, a counter that lets a close through only while its own request is the
 * current one.
 */
#include "sdk/Ads/RV/ExtendedButton_RV.h"

#include <utility>

#include "engine/Platform/PlatformServices.h"
#include "sdk/Ads/AdsManagerBase.h"

namespace BrindleSDKSlim {

// With no platform services the reachability test is skipped, but with no ads manager the answer
// is false.
bool ExtendedButton_RV::IsVideoAvailable() {
  const Engine::PlatformServices* platform = Engine::PlatformServices::Current();
  if (platform && !platform->IsInternetReachable()) return false;
  const AdsManagerBase* ads = AdsManagerBase::TryInstance();
  return ads && ads->IsRewardVideoLoaded();
}

void ExtendedButton_RV::Setup(ResultCallback i_Result, Action i_CloseWithSuccess, Action i_CloseWithFailure,
                              std::string i_Placement, InteractivityCallback i_OnInteractivityChanged) {
  if (IsSetup()) return;
  Capture(std::move(i_Result), std::move(i_CloseWithSuccess), std::move(i_CloseWithFailure), std::move(i_Placement),
          OpenConfirmationScreen);
  MarkSetup();
  // The press handler and the interactivity callback go in before the first state is applied
  // below.
  SetEvents([this] { Press(); }, {}, {}, {}, {}, {}, std::move(i_OnInteractivityChanged));
  FollowAvailability(true);
  ApplyInteractivity(IsVideoAvailable(), eButtonInteractivityChangeReason::RV_Availability);
}

void ExtendedButton_RV::Setup(const TweenData& i_TweenData, ResultCallback i_Result, Action i_CloseWithSuccess,
                              Action i_CloseWithFailure, std::string i_Placement,
                              InteractivityCallback i_OnInteractivityChanged) {
  Setup(i_TweenData, std::move(i_Result), std::move(i_CloseWithSuccess), std::move(i_CloseWithFailure),
        std::move(i_Placement), std::move(i_OnInteractivityChanged), OpenConfirmationScreen);
}

void ExtendedButton_RV::Setup(const TweenData& i_TweenData, ResultCallback i_Result, Action i_CloseWithSuccess,
                              Action i_CloseWithFailure, std::string i_Placement,
                              InteractivityCallback i_OnInteractivityChanged, bool i_OpenConfirmationScreen) {
  if (IsSetup()) return;
  Capture(std::move(i_Result), std::move(i_CloseWithSuccess), std::move(i_CloseWithFailure), std::move(i_Placement),
          i_OpenConfirmationScreen);
  // Hidden and not clickable until the delay has passed (OnFadeAnimDelayCallback).
  ExtendedButton_FadeAnim::Setup(i_TweenData, [this] { Press(); }, {}, {}, {}, {}, {},
                                 std::move(i_OnInteractivityChanged));
}

void ExtendedButton_RV::Capture(ResultCallback i_Result, Action i_CloseWithSuccess, Action i_CloseWithFailure,
                                std::string i_Placement, bool i_OpenConfirmationScreen) {
  m_Result = std::move(i_Result);
  m_CloseWithSuccess = std::move(i_CloseWithSuccess);
  m_CloseWithFailure = std::move(i_CloseWithFailure);
  m_Placement = std::move(i_Placement);
  // The choice is fixed here: Press reads this copy, so changing OpenConfirmationScreen after a
  // set-up has no effect on it.
  m_OpenConfirmation = i_OpenConfirmationScreen;
  m_IsShowingAd = false;
}

void ExtendedButton_RV::OnFadeAnimDelayCallback() {
  FollowAvailability(true);
  ApplyInteractivity(IsVideoAvailable(), eButtonInteractivityChangeReason::RV_Availability);
}

void ExtendedButton_RV::SetInteractable(bool i_Value) {
  SetInteractable(i_Value, eButtonInteractivityChangeReason::RV_Availability);
}

// Asking to enable is a request, not a guarantee. With no video loaded, SetInteractable(true)
// starts following but applies false for RV_Availability, which leaves m_IsWaitingForVideo set,
// and Update enables the button once a video is there.
void ExtendedButton_RV::SetInteractable(bool i_Value, eButtonInteractivityChangeReason i_Reason) {
  FollowAvailability(i_Value);
  ApplyInteractivity(i_Value && IsVideoAvailable(), i_Reason);
}

void ExtendedButton_RV::ApplyInteractivity(bool i_Value, eButtonInteractivityChangeReason i_Reason) {
  // A disable for RV_Availability sets this even when the caller simply turned the button off;
  // Update then leaves the button alone because following was stopped as well. A Manual disable
  // clears it.
  m_IsWaitingForVideo = !i_Value && i_Reason == eButtonInteractivityChangeReason::RV_Availability;
  ExtendedButton::SetInteractable(i_Value, i_Reason);
  const bool pressedOrShowing = i_Reason == eButtonInteractivityChangeReason::Manual || m_IsShowingAd;
  // Done after the base call so that the normal look is the one that stays.
  if (pressedOrShowing && !DisableVisualOnClick) SetAssetsState(eButtonState::Normal);
}

void ExtendedButton_RV::Update() {
  ExtendedButton_FadeAnim::Update();
  if (m_IsWaitingForVideo && m_IsAutoInteractivityEventSetup && IsVideoAvailable())
    ApplyInteractivity(true, eButtonInteractivityChangeReason::RV_Availability);
}

void ExtendedButton_RV::ResetState() {
  ++m_Request;  // a close still to come belongs to an opening that is over
  m_IsShowingAd = false;
  FollowAvailability(false);
  ExtendedButton_FadeAnim::ResetState();
}

void ExtendedButton_RV::Press() {
  if (m_OpenConfirmation) {
    if (m_Result) m_Result(eRewardVideoCallResult::OpenedRVConfirmationScreen);
    return;
  }
  // Each press takes a new number and both closes carry it. If m_Request was 4, this press is 5;
  // the first close moves it to 6, so a second close still carrying 5 is dropped.
  const int request = ++m_Request;
  Engine::Ref<ExtendedButton_RV> self = this;
  auto closed = [self, request](void (ExtendedButton_RV::*i_Close)()) {
    return [self, request, i_Close] {
      if (self && self->m_Request == request) (self.Get()->*i_Close)();
    };
  };
  AdsManagerBase* ads = AdsManagerBase::TryInstance();
  const eRewardVideoCallResult answer =
      ads ? ads->ShowRewardVideo(closed(&ExtendedButton_RV::OnCloseWithSuccess),
                                 closed(&ExtendedButton_RV::OnCloseWithFailure), m_Placement)
          : eRewardVideoCallResult::AdsMediationNotInitialized;
  // A close may already have run inside ShowRewardVideo. It has then moved m_Request on, and
  // setting m_IsShowingAd now would leave it true with no close to clear it.
  if (answer != eRewardVideoCallResult::Success)
    ++m_Request;  // refused: nothing of it may close later
  else if (m_Request == request)
    m_IsShowingAd = true;
  if (m_Result) m_Result(answer);
  // Manual keeps m_IsWaitingForVideo off, so Update does not enable the button again just because
  // another video is loaded.
  ApplyInteractivity(false, eButtonInteractivityChangeReason::Manual);
}

void ExtendedButton_RV::OnCloseWithSuccess() {
  ++m_Request;
  m_IsShowingAd = false;
  if (m_CloseWithSuccess) m_CloseWithSuccess();
  // When the button may be used again, nothing is applied here: it is still following, so the next
  // availability event can enable it.
  if (!DisableButtonAfterAdShown) return;
  FollowAvailability(false);
  ApplyInteractivity(false, eButtonInteractivityChangeReason::Manual);
}

void ExtendedButton_RV::OnCloseWithFailure() {
  ++m_Request;
  m_IsShowingAd = false;
  if (m_CloseWithFailure) m_CloseWithFailure();
  // Either enables the button at once or, with no video ready, marks it as waiting so that Update
  // can retry.
  ApplyInteractivity(IsVideoAvailable(), eButtonInteractivityChangeReason::RV_Availability);
}

void ExtendedButton_RV::FollowAvailability(bool i_Follow) {
  // Repeated calls with the same value must stop here, so that availability is subscribed to once
  // at most.
  if (i_Follow == m_IsAutoInteractivityEventSetup) return;
  m_IsAutoInteractivityEventSetup = i_Follow;
  m_AvailabilitySubscription.Clear();
  if (!i_Follow) return;
  m_AvailabilitySubscription.Add(AdsManagerBase::OnRewardVideoAvailabilityChange, [this](bool i_Available) {
    // The event's value alone is not enough, since a video can be loaded while the internet is
    // unreachable.
    ApplyInteractivity(i_Available && IsVideoAvailable(), eButtonInteractivityChangeReason::RV_Availability);
  });
}

void ExtendedButton_RV::OnEnableImpl() {
  ExtendedButton_FadeAnim::OnEnableImpl();
  if (Engine::PlatformServices* platform = Engine::PlatformServices::Current())
    m_ReachabilitySubscription.Add(platform->OnInternetReachabilityChanged, [this](bool i_Reachable) {
      // Only the loss is handled. It marks the button as waiting, so while it follows availability
      // Update brings it back after the connection returns.
      if (!i_Reachable && IsSetup()) ApplyInteractivity(false, eButtonInteractivityChangeReason::RV_Availability);
    });
}

void ExtendedButton_RV::OnDisableImpl() {
  m_ReachabilitySubscription.Clear();
  ExtendedButton_FadeAnim::OnDisableImpl();
}

}  // namespace BrindleSDKSlim
