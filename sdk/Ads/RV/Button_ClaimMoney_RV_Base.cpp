/*
 * Runs a claim offer whose multiplier is picked by a swinging needle. OnEnable wires the
 * rewarded-video button, and Update turns the needle's angle into a sector, a multiplier and a
 * displayed amount. When a video request succeeds, OnResult stops the needle and remembers its
 * rotation; the close then either restores that pick and pays it, or resumes or resets the dial.
 * The derived classes supply the sectors, the multipliers and the way collectables are sent.
 */
#include "sdk/Ads/RV/Button_ClaimMoney_RV_Base.h"

#include <cmath>
#include <utility>

#include "engine/Core/GameObject.h"
#include "sdk/Ads/RV/ExtendedButton_RV.h"
#include "sdk/Collectables/CoinSender.h"
#include "sdk/Collectables/CollectableSender.h"
#include "sdk/Collectables/EarnCoinUI.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Foundation/NamedChild.h"
#include "sdk/Menus/Tweens/Rotator.h"
#include "sdk/Menus/Tweens/Scaler.h"

namespace BrindleSDKSlim {

namespace {

// The component on the widget's own object, else on its rewarded-video button's.
template <typename T>
T* ClaimWidgetPart(Engine::GameObject& i_Widget, ExtendedButton_RV* i_Button) {
  if (T* own = i_Widget.GetComponent<T>()) return own;
  return i_Button ? i_Button->GetGameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void Button_ClaimMoney_RV_Base::Awake() { SetRefs(); }

// Any of these parts may be absent from the widget, so the methods below test each one before use.
void Button_ClaimMoney_RV_Base::SetRefs() {
  Engine::GameObject& root = GetGameObject();
  m_ClaimRV = root.GetComponentInChildren<ExtendedButton_RV>(true);
  m_MultipliedCoinSender = ClaimWidgetPart<CollectableSender>(root, m_ClaimRV.Get());
  m_MultipliedCoinSenderLegacy = ClaimWidgetPart<CoinSender>(root, m_ClaimRV.Get());
  Engine::GameObject* arrow = root.FindDescendant("Reward Arrow");
  m_RewardArrow = arrow;
  m_RewardArrowRotator = arrow ? arrow->GetComponent<Rotator>() : nullptr;
  m_CoinGroupScaler = NamedChild<Scaler>(root, "Coin Group Reward");
}

bool Button_ClaimMoney_RV_Base::IsUsingCollectables() { return GameConfigBase::Current().HUD.IsUseCollectables; }

void Button_ClaimMoney_RV_Base::Set(int i_CoinAmount, ResultCallback i_Result, Action i_ClaimSuccess,
                                    Action i_ClaimFailed, Action i_ClaimCompleted) {
  SetCoins(i_CoinAmount);
  SetEvents(std::move(i_Result), std::move(i_ClaimSuccess), std::move(i_ClaimFailed), std::move(i_ClaimCompleted));
}

void Button_ClaimMoney_RV_Base::SetCoins(int i_CoinAmount) {
  m_MoneyToReceive = i_CoinAmount;
  RefreshAmount();
}

// Adds to the listeners already there and skips empty ones. Calling it again without ResetEvents
// makes both the old and the new callbacks run.
void Button_ClaimMoney_RV_Base::SetEvents(ResultCallback i_Result, Action i_ClaimSuccess, Action i_ClaimFailed,
                                          Action i_ClaimCompleted) {
  if (i_Result) m_OnRewardVideoCallback.Add(std::move(i_Result));
  if (i_ClaimSuccess) m_OnClaimSuccess.Add(std::move(i_ClaimSuccess));
  if (i_ClaimFailed) m_OnClaimFailed.Add(std::move(i_ClaimFailed));
  if (i_ClaimCompleted) m_OnClaimCompleted.Add(std::move(i_ClaimCompleted));
}

void Button_ClaimMoney_RV_Base::ResetEvents() {
  m_OnRewardVideoCallback.Clear();
  m_OnClaimSuccess.Clear();
  m_OnClaimFailed.Clear();
  m_OnClaimCompleted.Clear();
}

void Button_ClaimMoney_RV_Base::OnEnable() {
  // These two go together: sector 0 pays ×2 on both default dials, and UpdateMultiplier leaves the
  // multiplier alone while the sector equals the last pick.
  m_LastMultiplierPick = 0;
  m_MoneyMultiplier = 2;
  if (m_RewardArrowRotator) {
    const MenuVariablesEditor& menus = GameConfigBase::Current().Menus;
    m_RewardArrowRotator->Duration = menus.RV_NeedleRotationDuration;
    m_RewardArrowRotator->Ease = menus.RV_NeedleRotationEase;
  }
  if (m_ClaimRV) {
    m_ClaimRV->Setup([this](eRewardVideoCallResult i_Result) { OnResult(i_Result); },
                     [this] { OnCloseWithSuccess(); }, [this] { OnCloseWithFailure(); }, k_Placement,
                     [this](bool i_Interactable, eButtonInteractivityChangeReason) {
                       OnInteractivityChanged(i_Interactable);
                     });
    // A button that is not interactable yet starts the swing later, through
    // OnInteractivityChanged.
    if (m_ClaimRV->Interactable()) StartSwing();
  }
  RefreshAmount();
}

void Button_ClaimMoney_RV_Base::OnDisable() {
  PauseSwing();
  // Without this flag the listeners survive, and the next SetEvents adds to them.
  if (m_ResetEventsWhenDisabled) ResetEvents();
}

bool Button_ClaimMoney_RV_Base::IsPicking() const {
  // A button that keeps its look on click goes on picking even while it is not interactable.
  return m_ClaimRV && (m_ClaimRV->Interactable() || !m_ClaimRV->DisableVisualOnClick);
}

void Button_ClaimMoney_RV_Base::Update() {
  if (IsPicking()) UpdateMultiplier();
}

Engine::Transform* Button_ClaimMoney_RV_Base::RewardArrow() const {
  return m_RewardArrow ? &m_RewardArrow->GetTransform() : nullptr;
}

// Holds for a rotation about z alone. Twice the half-angle can fall outside one turn, so it is
// folded into -180 to 180: a needle at -40° may come out as -40 or 320 depending on the
// quaternion's sign, and both return -40. Without an arrow the angle reads as 0.
float Button_ClaimMoney_RV_Base::NeedleAngle() const {
  const Engine::Transform* arrow = RewardArrow();
  if (!arrow) return 0.f;
  const Engine::Quaternion q = arrow->LocalRotation();
  float degrees = glm::degrees(2.f * std::atan2(q.z, q.w));
  degrees = std::fmod(degrees, 360.f);
  if (degrees < 0.f) degrees += 360.f;
  return degrees > 180.f ? degrees - 360.f : degrees;
}

int Button_ClaimMoney_RV_Base::FirstSectorHolding(float i_Angle, std::size_t i_Count,
                                                  const std::function<float(std::size_t)>& i_Bound) {
  // The needle's angle is read back from its rotation: a bound must not be missed by a rounding.
  constexpr float k_BoundTolerance = 1e-3f;
  // N bounds make N - 1 sectors, and i + 1 < i_Count also keeps an empty list from wrapping
  // around. Neighbours share a bound and the lower index wins: with 60, 20, -20, -60 an angle of
  // 20 gives sector 0. Angles beyond the ends give -1.
  for (std::size_t i = 0; i + 1 < i_Count; ++i)
    if (i_Bound(i + 1) - k_BoundTolerance <= i_Angle && i_Angle <= i_Bound(i) + k_BoundTolerance)
      return static_cast<int>(i);
  return -1;
}

void Button_ClaimMoney_RV_Base::UpdateMultiplier() {
  const int sector = SectorOf(NeedleAngle());
  // Outside the dial the last multiplier stays. An unchanged sector returns early, otherwise the
  // coin group's animation would restart on every frame.
  if (sector < 0 || sector == m_LastMultiplierPick) return;
  m_LastMultiplierPick = sector;
  m_MoneyMultiplier = MultiplierOf(sector);
  RefreshAmount();
  if (m_CoinGroupScaler) m_CoinGroupScaler->RestartAnimation();
}

// Must run after each change of the coins or the multiplier, since the sender keeps the amount it
// was last given. The HUD setting decides which of the two senders is used.
void Button_ClaimMoney_RV_Base::RefreshAmount() {
  const int amount = m_MoneyToReceivedRV();
  if (IsUsingCollectables()) {
    if (m_MultipliedCoinSender) m_MultipliedCoinSender->Set(amount);
  } else if (m_MultipliedCoinSenderLegacy) {
    m_MultipliedCoinSenderLegacy->SetCoins(amount);
  }
}

// Returns false when the configured kind of sender is missing. The completion has not run then,
// and the caller has to pay and complete by itself.
bool Button_ClaimMoney_RV_Base::SendAmount(Action i_Completed) {
  if (IsUsingCollectables()) {
    if (!m_MultipliedCoinSender) return false;
    SendCollectables(*m_MultipliedCoinSender, std::move(i_Completed));
    return true;
  }
  if (!m_MultipliedCoinSenderLegacy) return false;
  m_MultipliedCoinSenderLegacy->SendCoins(std::move(i_Completed));
  return true;
}

void Button_ClaimMoney_RV_Base::StartSwing() {
  if (!m_RewardArrowRotator) return;
  // A paused tween goes on from where it stopped; starting is only for one that is not active.
  if (m_RewardArrowRotator->Tween.IsActive())
    m_RewardArrowRotator->ContinueAnimation();
  else
    m_RewardArrowRotator->StartAnimation();
}

void Button_ClaimMoney_RV_Base::PauseSwing() {
  if (m_RewardArrowRotator) m_RewardArrowRotator->PauseAnimation();
}

void Button_ClaimMoney_RV_Base::OnResult(eRewardVideoCallResult i_Result) {
  // Success answers the request only; the reward is paid in OnCloseWithSuccess. The needle is
  // paused before its rotation is stored.
  if (i_Result == eRewardVideoCallResult::Success) {
    PauseSwing();
    if (const Engine::Transform* arrow = RewardArrow()) m_LastPickedAngle = arrow->Rotation();
  }
  m_OnRewardVideoCallback.Raise(i_Result);
}

void Button_ClaimMoney_RV_Base::OnCloseWithSuccess() {
  PauseSwing();
  // The needle may have swung on since the request, for instance when the button became
  // interactable again. Putting it back before UpdateMultiplier pays the sector the player stopped
  // at.
  if (Engine::Transform* arrow = RewardArrow()) arrow->SetRotation(m_LastPickedAngle);
  UpdateMultiplier();
  // The sender may finish after this widget is destroyed; the handle then reads as empty and the
  // event is not raised.
  Engine::Ref<Button_ClaimMoney_RV_Base> self = this;
  Action completed = [self] {
    if (self) self->m_OnClaimCompleted.Raise();
  };
  // Gets a copy of the completion, because the path without a sender still needs to call it.
  if (SendAmount(completed)) {
    m_OnClaimSuccess.Raise();
    return;
  }
  // Without a sender the reward is still paid, at once.
  EarnCoinUI::AddCoins(m_MoneyToReceivedRV());
  m_OnClaimSuccess.Raise();
  completed();
}

void Button_ClaimMoney_RV_Base::OnCloseWithFailure() {
  // A button that can be pressed again resumes the swing with the current pick. Otherwise the dial
  // returns to the state OnEnable gives it, and the sender is refreshed to match ×2.
  if (m_ClaimRV && m_ClaimRV->Interactable()) {
    StartSwing();
  } else {
    m_LastMultiplierPick = 0;
    m_MoneyMultiplier = 2;
    RefreshAmount();
    if (m_RewardArrowRotator) m_RewardArrowRotator->ResetValues();
  }
  m_OnClaimFailed.Raise();
}

void Button_ClaimMoney_RV_Base::OnInteractivityChanged(bool i_Interactable) {
  if (i_Interactable)
    StartSwing();
  else
    PauseSwing();
}

}  // namespace BrindleSDKSlim
