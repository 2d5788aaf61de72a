#include "game/GameFlow/GameManager.h"

#include "game/GameFlow/TweenIDs.h"
#include "sdk/Storage/StorageManagerBase.h"
#include "sdk/Storage/StoredInt.h"

namespace Popfall {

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

void GameManager::LevelCompleted() {
  GameManagerBase::LevelCompleted();
  auto& storage = BrindleSDKSlim::StorageManagerBase::Instance();
  storage.SetCurrentLevel(BrindleSDKSlim::SaturateToInt(storage.CurrentLevel() + 1LL));
}

}  // namespace Popfall
