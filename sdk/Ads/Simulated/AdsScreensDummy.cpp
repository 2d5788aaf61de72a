/*
 * Stands in for real ad screens by listening to the global open events and showing the matching
 * object. The screens' buttons hide it again and tell the current network's ad unit how the ad
 * ended. Register attaches all of these handlers and Unregister removes them, at start-up, when
 * the simulated-ads switch changes and on destruction.
 */
#include "sdk/Ads/Simulated/AdsScreensDummy.h"

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/UI/Button.h"
#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Ads/Config/AdsMediation.h"
#include "sdk/Config/GameConfigBase.h"

namespace BrindleSDKSlim {

namespace {

bool IsDebugMode() { return GameConfigBase::Current().Debug.DebugMode(); }

void SetActive(const Engine::Ref<Engine::GameObject>& i_Object, bool i_Active) {
  if (i_Object) i_Object->SetActive(i_Active);
}

}  // namespace

bool AdsScreensDummy::IsActive() const {
  return m_IsAdsScreensDummyEnabledEditor || AdsMediation::Instance().UseDummyAdsOnDevice();
}

void AdsScreensDummy::Awake() {
  // Kept so that OnDestroy can put the setting back as it was before any toggling.
  m_OriginalUseDummyAdsOnDeviceValue = AdsMediation::Instance().m_UseDummyAdsOnDevice;
  m_SwitchChanged = AdsMediation::OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent.Add([this](bool i_Value) {
    // Clearing first keeps a repeated "on" from attaching every handler twice.
    Unregister();
    if (i_Value) Register();
  });
  if (IsActive()) Register();
}

void AdsScreensDummy::OnDestroy() {
  // The listener goes before the setting is restored, so a change event raised by the restore
  // cannot register this component again.
  AdsMediation::OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent.Remove(m_SwitchChanged);
  Unregister();
  AdsMediation::Instance().SetForceUseDummyAdsOnDevice(m_OriginalUseDummyAdsOnDeviceValue);
}

void AdsScreensDummy::Register() {
  const Engine::Ref<AdsScreensDummy> self(this);
  const auto interstitialOpen = AdsManagerBase::InterstitialEventsGlobal.OpenEvent.Add([self](const std::string&) {
    if (self) SetActive(self->InterstitialScreen, true);
  });
  const auto rewardedOpen = AdsManagerBase::RewardVideoEventsGlobal.OpenEvent.Add([self](const std::string&) {
    if (self) SetActive(self->RewardVideoScreen, true);
  });
  // The open events belong to the ads manager's class and not to this component, so each handler
  // needs its own removal, kept here for Unregister to run.
  m_HubRemovals.push_back([interstitialOpen] { AdsManagerBase::InterstitialEventsGlobal.OpenEvent.Remove(interstitialOpen); });
  m_HubRemovals.push_back([rewardedOpen] { AdsManagerBase::RewardVideoEventsGlobal.OpenEvent.Remove(rewardedOpen); });
  if (InterstitialScreenCloseButton)
    m_Buttons.Add(InterstitialScreenCloseButton->onClick, [this] {
      // Hidden before the ad is finished: if finishing it opened another ad at once, hiding
      // afterwards would take away the new screen.
      SetActive(InterstitialScreen, false);
      if (IMediationNetwork* adapter = AdsManagerBase::CurrentMediationNetwork(); adapter && adapter->Interstitial())
        adapter->Interstitial()->SimulateShownSuccessAndClose();
    });
  if (RewardVideoScreenCloseButton)
    m_Buttons.Add(RewardVideoScreenCloseButton->onClick, [this] {
      SetActive(RewardVideoScreen, false);
      // Debug mode is read at each press, not when the handler is attached.
      if (IMediationNetwork* adapter = AdsManagerBase::CurrentMediationNetwork(); IsDebugMode() && adapter && adapter->RewardVideo())
        adapter->RewardVideo()->SimulateShownSuccessAndClose();
    });
  if (RewardVideoScreenFailButton)
    m_Buttons.Add(RewardVideoScreenFailButton->onClick, [this] {
      SetActive(RewardVideoScreen, false);
      if (IMediationNetwork* adapter = AdsManagerBase::CurrentMediationNetwork(); IsDebugMode() && adapter && adapter->RewardVideo())
        adapter->RewardVideo()->SimulateFailedRewardVideoLoad();
    });
}

void AdsScreensDummy::Unregister() {
  for (const auto& remove : m_HubRemovals) remove();
  m_HubRemovals.clear();
  m_Buttons.Clear();
}

}  // namespace BrindleSDKSlim
