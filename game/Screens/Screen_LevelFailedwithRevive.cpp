/*
 * Runs a countdown during which a rewarded video can revive the lost level. OnEnable arms the
 * buttons, sets the full time and starts a tween that brings m_CurrReviveDuration down to zero,
 * redrawing the circle and the number as it goes. OnReviveSuccess continues the level, while
 * GameOverAction, reached from the No Thanks button or the tween's end, gives it up. Both ask
 * Resolve first and do nothing when it refuses.
 */
#include "game/Screens/Screen_LevelFailedwithRevive.h"

#include <cmath>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Config/GameConfig.h"
#include "game/GameFlow/GameManager.h"
#include "sdk/Ads/RV/ExtendedButton_RV.h"
#include "sdk/Menus/Buttons/ExtendedButton_FadeAnim.h"
#include "sdk/Menus/Tweens/Scaler.h"

namespace Popfall {

namespace {

float TimeToAllowRevive() { return GameConfig::Instance().Menus.TimeToAllowRevive; }

}  // namespace

using BrindleSDKSlim::eRewardVideoCallResult;

void Screen_LevelFailedwithRevive::SetRefs() {
  LevelEndScreen::SetRefs();
  Engine::GameObject& root = GetGameObject();
  Engine::GameObject* circle = root.FindDescendant("RV Circle");
  m_RVCircle = circle ? circle->GetComponent<Engine::Image>() : nullptr;
  Engine::GameObject* time = root.FindDescendant("Revive Time");
  m_ReviveTime = time ? time->GetComponent<Engine::Text>() : nullptr;
  m_ReviveTimeScaler = time ? time->GetComponent<BrindleSDKSlim::Scaler>() : nullptr;
  Engine::GameObject* revive = root.FindDescendant("Revive Button");
  m_ReviveButton = revive ? revive->GetComponent<BrindleSDKSlim::ExtendedButton_RV>() : nullptr;
  Engine::GameObject* noThanks = root.FindDescendant("No Thanks Button");
  m_NoThanks = noThanks ? noThanks->GetComponent<BrindleSDKSlim::ExtendedButton_FadeAnim>() : nullptr;
}

void Screen_LevelFailedwithRevive::OnEnable() {
  LevelEndScreen::OnEnable();
  // The callbacks keep this opening's number and compare it when they run, so a video answering
  // for an earlier opening is ignored.
  const int opening = Opening();
  if (m_ReviveButton)
    m_ReviveButton->Setup(
        [this, opening](eRewardVideoCallResult i_Result) {
          if (opening == Opening()) OnRewardVideoResult(i_Result);
        },
        [this, opening] {
          if (opening == Opening()) OnReviveSuccess();
        },
        [this, opening] {
          if (opening == Opening()) OnReviveFailure();
        },
        k_RevivePlacement, {});
  if (m_NoThanks) m_NoThanks->Setup(NoThanksTweenData(), [this] { GameOverAction(); });
  m_CurrReviveDuration = TimeToAllowRevive();
  if (m_RVCircle) m_RVCircle->fillAmount = 1.f;
  // Rounded up: 4.2 s left reads 5, and 0 appears only once the time has run out.
  if (m_ReviveTime) m_ReviveTime->SetText(std::to_string(static_cast<int>(std::ceil(m_CurrReviveDuration))));
  StartCountdown();
  ShowLevelCaption();
}

void Screen_LevelFailedwithRevive::OnDisable() {
  // The tween's end gives the level up, so it must not run on behind a disabled screen.
  m_CircleTween.Kill();
  LevelEndScreen::OnDisable();
}

// Game time: a paused game holds the countdown too.
void Screen_LevelFailedwithRevive::StartCountdown() {
  // A tween left running would write m_CurrReviveDuration alongside the new one.
  m_CircleTween.Kill();
  // The start value is also the duration and the ease is linear, so the value falls by one per
  // second and stays equal to the seconds left.
  m_CircleTween = Engine::Tweens::To([this] { return m_CurrReviveDuration; },
                                     [this](float i_Value) { m_CurrReviveDuration = i_Value; }, 0.f,
                                     m_CurrReviveDuration)
                      .SetEase(Engine::Ease::Linear)
                      .SetTarget(this)
                      .OnUpdate([this] { ShowCountdown(); })
                      .OnComplete([this] { GameOverAction(); });
}

// The number pops each time it changes.
void Screen_LevelFailedwithRevive::ShowCountdown() {
  const float total = TimeToAllowRevive();
  // With 5 s configured and 2 s left the fill is 0.4. A configured time of zero shows an empty
  // circle instead of dividing by zero.
  if (m_RVCircle) m_RVCircle->fillAmount = total > 0.f ? m_CurrReviveDuration / total : 0.f;
  if (!m_ReviveTime) return;
  const std::string candidate = std::to_string(static_cast<int>(std::ceil(m_CurrReviveDuration)));
  // Updates come far more often than the number changes: 3.9 and 3.1 both give 4, and the pop must
  // start only once for it.
  if (candidate == m_ReviveTime->GetText()) return;
  if (m_ReviveTimeScaler) m_ReviveTimeScaler->StartAnimation();
  m_ReviveTime->SetText(candidate);
}

// The countdown waits while the video runs, and the buttons stay blocked until it answers.
void Screen_LevelFailedwithRevive::OnRewardVideoResult(eRewardVideoCallResult i_Result) {
  if (i_Result != eRewardVideoCallResult::Success || IsResolved()) return;
  SetButtonsInteractivityOff(false);
  m_CircleTween.Pause();
}

// A revive counts only for a level still waiting for it: not one already given up or reloaded.
void Screen_LevelFailedwithRevive::OnReviveSuccess() {
  // The state is tested first, so in any other state Resolve is not even called.
  if (GameManager::Instance().GameState != BrindleSDKSlim::eGameState::GamePreOver || !Resolve()) return;
  m_CircleTween.Kill();
  GameManager::Instance().LevelContinue();
  Close();
}

void Screen_LevelFailedwithRevive::OnReviveFailure() {
  if (IsResolved()) return;
  // Goes on from the time that was left when the video paused it, not from the full time.
  if (m_CircleTween.IsActive()) m_CircleTween.Play();
  SetButtonsInteractivityOn();
}

void Screen_LevelFailedwithRevive::GameOverAction() {
  if (!Resolve()) return;
  ResetButtonsState();
  // No Thanks can come while the countdown still runs, so it is stopped here.
  m_CircleTween.Kill();
  GameManager::Instance().GameOver(true);
  Close();
}

}  // namespace Popfall
