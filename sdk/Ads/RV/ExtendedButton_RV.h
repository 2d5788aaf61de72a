#pragma once

#include <functional>
#include <string>

#include "engine/Core/Event.h"
#include "sdk/Ads/Manager/eRewardVideoCallResult.h"
#include "sdk/Menus/Buttons/ExtendedButton_FadeAnim.h"

namespace BrindleSDKSlim {

// The button that starts a rewarded video. It is enabled only while a video is available and the
// internet reachable (it waits for the next video once the connection is back), starts the video through the ads manager when pressed, and reports the
// answer and then exactly one close (with or without success) to the screen that set it up. A
// reset (the screen closing) forgets the running request: its late close reaches no one.
class ExtendedButton_RV : public ExtendedButton_FadeAnim {
 public:
  using ResultCallback = std::function<void(eRewardVideoCallResult)>;

  bool DisableButtonAfterAdShown = true;
  // While disabled by a press or a running video, show the disabled look; false keeps the normal one.
  bool DisableVisualOnClick = true;
  // A press answers OpenedRVConfirmationScreen instead of starting the video.
  bool OpenConfirmationScreen = false;

  bool IsShowingAd() const { return m_IsShowingAd; }
  bool IsFollowingAvailability() const { return m_IsAutoInteractivityEventSetup; }
  const std::string& Placement() const { return m_Placement; }

  // One-time set-ups (ignored while set up): at once, or fading in after the tween's delay.
  void Setup(ResultCallback i_Result, Action i_CloseWithSuccess, Action i_CloseWithFailure, std::string i_Placement,
             InteractivityCallback i_OnInteractivityChanged = {});
  void Setup(const TweenData& i_TweenData, ResultCallback i_Result, Action i_CloseWithSuccess,
             Action i_CloseWithFailure, std::string i_Placement, InteractivityCallback i_OnInteractivityChanged = {});
  void Setup(const TweenData& i_TweenData, ResultCallback i_Result, Action i_CloseWithSuccess,
             Action i_CloseWithFailure, std::string i_Placement, InteractivityCallback i_OnInteractivityChanged,
             bool i_OpenConfirmationScreen);
  // Enabling follows the availability again and takes the current one; disabling stops following.
  void SetInteractable(bool i_Value) override;
  void SetInteractable(bool i_Value, eButtonInteractivityChangeReason i_Reason) override;
  void ResetState() override;
  void OnFadeAnimDelayCallback() override;
  // A video can be shown now: one is loaded and the internet is reachable.
  static bool IsVideoAvailable();
  // A button off for want of a video comes back as soon as one is available: the ads manager
  // reports changes only from its poll, which misses a dip shorter than its period.
  void Update() override;

 protected:
  void OnEnableImpl() override;
  void OnDisableImpl() override;

 private:
  void Capture(ResultCallback i_Result, Action i_CloseWithSuccess, Action i_CloseWithFailure, std::string i_Placement,
               bool i_OpenConfirmationScreen);
  void Press();
  void OnCloseWithSuccess();
  void OnCloseWithFailure();
  void FollowAvailability(bool i_Follow);
  // The interactivity change itself, with the look kept normal where DisableVisualOnClick is off.
  void ApplyInteractivity(bool i_Value, eButtonInteractivityChangeReason i_Reason);

  ResultCallback m_Result;
  Action m_CloseWithSuccess;
  Action m_CloseWithFailure;
  std::string m_Placement;
  bool m_OpenConfirmation = false;
  bool m_IsShowingAd = false;
  bool m_IsAutoInteractivityEventSetup = false;
  bool m_IsWaitingForVideo = false;  // following, and off because no video was available
  int m_Request = 0;  // the request whose close is still awaited; a reset or a close moves it on
  Engine::SubscriptionSet m_AvailabilitySubscription;
  Engine::SubscriptionSet m_ReachabilitySubscription;
};

}  // namespace BrindleSDKSlim
