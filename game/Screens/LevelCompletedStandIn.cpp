/*
 * Turns the level-completed event into a delayed ResetGame. The event notes the current level and
 * a due time; Update then polls until the time has passed, the game is still Finished and the
 * stored level has risen above the noted one.
 */
#include "game/Screens/LevelCompletedStandIn.h"

#include "engine/Core/Time.h"
#include "game/GameFlow/GameManager.h"
#include "game/Storage/StorageManager.h"

namespace Popfall {

void LevelCompletedStandIn::OnEnable() {
  m_Subscriptions.Add(BrindleSDKSlim::GameManagerBase::OnLevelCompleted, [this] { OnLevelCompleted(); });
}

void LevelCompletedStandIn::OnDisable() { m_Subscriptions.Clear(); }

void LevelCompletedStandIn::OnLevelCompleted() {
  m_IsPending = true;
  m_CompletedLevel = StorageManager::Instance().CurrentLevel();
  m_ResetTime = Engine::Time::UnscaledTimeSinceStart() + k_ShowSeconds;
}

void LevelCompletedStandIn::Update() {
  if (!m_IsPending || Engine::Time::UnscaledTimeSinceStart() < m_ResetTime) return;
  GameManager& game = GameManager::Instance();
  if (game.GameState != BrindleSDKSlim::eGameState::Finished) {
    m_IsPending = false;  // something else already moved the game on
    return;
  }
  // Stays pending and looks again on the next Update: with level 4 noted, the reset waits until
  // storage reads 5.
  if (StorageManager::Instance().CurrentLevel() <= m_CompletedLevel) return;
  m_IsPending = false;
  game.ResetGame();
}

}  // namespace Popfall
