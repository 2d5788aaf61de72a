#include "game/Screens/Screen_LevelCompleted.h"

#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "game/GameFlow/GameManager.h"
#include "game/Screens/Confetti.h"
#include "sdk/Ads/RV/Button_ClaimMoney_RV_1.h"
#include "sdk/Collectables/CollectableSender.h"
#include "sdk/Menus/Buttons/ExtendedButton_FadeAnim.h"

namespace Popfall {

using BrindleSDKSlim::eRewardVideoCallResult;

void Screen_LevelCompleted::SetRefs() {
  LevelEndScreen::SetRefs();
  Engine::GameObject& root = GetGameObject();
  Engine::GameObject* claim = root.FindDescendant("Claim RV Button");
  m_ClaimRV = claim ? claim->GetComponent<BrindleSDKSlim::Button_ClaimMoney_RV_1>() : nullptr;
  Engine::GameObject* noThanks = root.FindDescendant("No Thanks Button");
  m_NoThanks = noThanks ? noThanks->GetComponent<BrindleSDKSlim::ExtendedButton_FadeAnim>() : nullptr;
  m_CoinSender = noThanks ? noThanks->GetComponent<BrindleSDKSlim::CollectableSender>() : nullptr;
  // The first opening sets the amount before the sender's own wake: its text must be found by then.
  if (m_CoinSender) m_CoinSender->SetRefs();
  m_Confetti.clear();
  for (Confetti* confetti : root.GetComponentsInChildren<Confetti>(true)) m_Confetti.emplace_back(confetti);
}

// A game reset has already moved the game on; no close of this opening loads a level any more.
void Screen_LevelCompleted::Reset() {
  m_IsResetDue = false;
  LevelEndScreen::Reset();
}

void Screen_LevelCompleted::OnEnable() {
  LevelEndScreen::OnEnable();
  m_IsResetDue = true;
  m_IsClaimed = false;
  const int opening = Opening();
  if (m_NoThanks) m_NoThanks->Setup(NoThanksTweenData(), [this] { OnNoThanks(); });
  m_MoneyToReceive = k_MoneyToReceive;
  if (m_CoinSender) m_CoinSender->Set(m_MoneyToReceive);
  // Answers are for this opening only: a video that ends after the screen has gone counts for nothing.
  if (m_ClaimRV)
    m_ClaimRV->Set(
        m_MoneyToReceive,
        [this, opening](eRewardVideoCallResult i_Result) {
          if (opening == Opening()) OnRewardVideoResult(i_Result);
        },
        [this, opening] {
          if (opening == Opening()) OnClaimSuccess();
        },
        [this, opening] {
          if (opening == Opening()) OnClaimFailed();
        },
        [this, opening] { OnClaimCompleted(opening); });
  ShowLevelCaption();
  PlayConfetti();
}

// The buttons stay blocked while the video runs, however long it takes; its answer unblocks them
// or ends the choice.
void Screen_LevelCompleted::OnRewardVideoResult(eRewardVideoCallResult i_Result) {
  if (i_Result == eRewardVideoCallResult::Success && !IsResolved()) SetButtonsInteractivityOff(false);
}

// The dial's button pays the multiplied reward itself; the screen only closes the choice.
void Screen_LevelCompleted::OnClaimSuccess() {
  if (!Resolve()) return;
  m_IsClaimed = true;
  ResetButtonsState();
  PlayConfetti();
}

void Screen_LevelCompleted::OnClaimFailed() {
  if (!IsResolved()) SetButtonsInteractivityOn();
}

void Screen_LevelCompleted::OnNoThanks() {
  if (!Resolve()) return;
  ResetButtonsState();
  const int opening = Opening();
  if (m_CoinSender)
    m_CoinSender->Send([this, opening] { CloseAfterCoins(opening); });
  else
    CloseAfterCoins(opening);
}

// Only the coins of the choice that counted close the screen.
void Screen_LevelCompleted::OnClaimCompleted(int i_Opening) {
  if (m_IsClaimed) CloseAfterCoins(i_Opening);
}

void Screen_LevelCompleted::CloseAfterCoins(int i_Opening) {
  if (i_Opening != Opening()) return;
  Engine::Tweens::DelayedCall(
      k_CloseDelay,
      [this, i_Opening] {
        if (i_Opening == Opening()) Close();
      },
      true)
      .SetTarget(this);
}

void Screen_LevelCompleted::OnScreenCloseEnd() {
  const bool isResetDue = std::exchange(m_IsResetDue, false);
  LevelEndScreen::OnScreenCloseEnd();
  if (!isResetDue) return;
  OnClosed.Raise();
  GameManager::Instance().ResetGame();
}

void Screen_LevelCompleted::PlayConfetti() {
  for (const Engine::Ref<Confetti>& confetti : m_Confetti)
    if (confetti) confetti->Play();
}

}  // namespace Popfall
