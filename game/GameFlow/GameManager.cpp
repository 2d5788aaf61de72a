#include "game/GameFlow/GameManager.h"

#include "game/Config/GameConfig.h"
#include "game/GameFlow/TweenIDs.h"
#include "sdk/Menus/Screens/MenuManagerBase.h"
#include "sdk/Storage/StorageManagerBase.h"
#include "sdk/Storage/StoredInt.h"

namespace Popfall {

namespace {

void OpenLevelEndScreen(const char* i_Screen) {
  if (auto* menus = BrindleSDKSlim::MenuManagerBase::TryInstance()) menus->OpenMenuScreen(i_Screen);
}

bool IsLevelEndScreenOpened(const char* i_Screen) {
  const auto* menus = BrindleSDKSlim::MenuManagerBase::TryInstance();
  return menus && menus->IsScreenOpened(i_Screen);
}

}  // namespace

GameManager& GameManager::Instance() { return dynamic_cast<GameManager&>(GameManagerBase::Instance()); }

void GameManager::OnAwakeEvent() {
  GameManagerBase::OnAwakeEvent();
  auto& storage = BrindleSDKSlim::StorageManagerBase::Instance();
  storage.SetCurrentLevel(storage.HighScoreLevel());
}

std::vector<int> GameManager::GameTweenIds() const { return {TweenIDs::Ids.begin(), TweenIDs::Ids.end()}; }

void GameManager::StartMergeMenu() {
  m_IsMergeMenuOpen = true;
  OnMergeMenuStarted.Raise();
}

void GameManager::StartRound() {
  m_IsMergeMenuOpen = false;
  OnRoundStarted.Raise();
}

// The screen opens while the level number is still the one just won, for its caption.
void GameManager::LevelCompleted() {
  GameManagerBase::LevelCompleted();
  OpenLevelEndScreen(k_LevelCompletedScreen);
  auto& storage = BrindleSDKSlim::StorageManagerBase::Instance();
  storage.SetCurrentLevel(BrindleSDKSlim::SaturateToInt(storage.CurrentLevel() + 1LL));
}

void GameManager::LevelFailed() {
  GameManagerBase::LevelFailed();
  OpenLevelEndScreen(k_ReviveScreen);
}

// Declining the revive offer ends here too: straight to a reload unless the level-failed screen
// is wanted after the revive screen.
void GameManager::LevelFailedNoContinue() {
  GameManagerBase::LevelFailedNoContinue();
  if (GameConfig::Instance().Menus.OpenLevelFailedScreenAfterReviveScreen || !IsLevelEndScreenOpened(k_ReviveScreen))
    OpenLevelEndScreen(k_LevelFailedScreen);
  else
    ResetGame();
}

}  // namespace Popfall
