/*
 * Starts the round from its button and closes when the level starts. The tap does not close the
 * screen itself: StartAction drives the game manager, and the OnLevelStarted subscription made in
 * OnEnable does the closing, so a start from elsewhere closes it too.
 */
#include "game/Screens/Screen_Welcome.h"

#include "engine/Core/GameObject.h"
#include "game/Config/GameConfig.h"
#include "game/GameFlow/GameManager.h"
#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"

namespace Popfall {

void Screen_Welcome::SetRefs() {
  MenuScreenBase::SetRefs();
  Engine::GameObject& root = GetGameObject();
  Engine::GameObject* start = root.FindDescendant("Tap To Start Button");
  m_TapToStart = start ? start->GetComponent<BrindleSDKSlim::ExtendedButton>() : nullptr;
  m_SettingsButton = root.FindDescendant("SettingsButton");
  m_VibrationButton = root.FindDescendant("VibrationButton");
}

void Screen_Welcome::Reset() {
  MenuScreenBase::Reset();
  ShowSettingsOrVibration();
}

void Screen_Welcome::OnEnable() {
  m_Subscriptions.Add(GameManager::OnLevelStarted, [this] { Close(); });
  if (m_TapToStart) m_TapToStart->Setup([] { StartAction(); });
  ShowSettingsOrVibration();
}

// Without this, each new enabling would add one more handler that calls Close.
void Screen_Welcome::OnDisable() { m_Subscriptions.Clear(); }

void Screen_Welcome::StartAction() {
  // The start button sits under a full-screen ad (and its countdown) while one is shown.
  const auto* ads = BrindleSDKSlim::AdsManagerBase::TryInstance();
  // Having no ads manager counts as having no ad on screen.
  if (ads && ads->IsFullScreenAdOnScreen()) return;
  GameManager& game = GameManager::Instance();
  if (game.GameState == BrindleSDKSlim::eGameState::Idle) game.StartGame();
  game.StartRound();
}

void Screen_Welcome::ShowSettingsOrVibration() {
  // One flag drives both buttons in opposite ways, so they are not both switched on.
  const bool useSettings = GameConfig::Instance().Menus.UseScreenSettings;
  if (m_SettingsButton) m_SettingsButton->SetActive(useSettings);
  if (m_VibrationButton) m_VibrationButton->SetActive(!useSettings);
}

}  // namespace Popfall
