/*
 * Switches between the welcome and gameplay screens in answer to the game manager's events.
 * OnStartEvent lets the base start first, then opens the welcome screen and subscribes the
 * handlers. The round and merge handlers close the old phase's screen in any case, but open the
 * next one only while the level is not finished.
 */
#include "game/Screens/MenuManager.h"

#include "game/GameFlow/GameManager.h"

namespace Popfall {

namespace {

bool IsLevelFinished() { return GameManager::Instance().GameState == BrindleSDKSlim::eGameState::Finished; }

}  // namespace

// The cast to a reference throws std::bad_cast if the base instance is of another type.
MenuManager& MenuManager::Instance() { return dynamic_cast<MenuManager&>(MenuManagerBase::Instance()); }

void MenuManager::OnStartEvent() {
  MenuManagerBase::OnStartEvent();
  if (!IsScreenOpened(k_Welcome)) OpenMenuScreen(k_Welcome);
  // Nothing here sets this back to false, so it stays true from the first level start on.
  m_GameLoopSubscriptions.Add(GameManager::OnLevelStarted, [this] { m_LevelStarted = true; });
  m_GameLoopSubscriptions.Add(GameManager::OnRoundStarted, [this] { OnRoundStart(); });
  m_GameLoopSubscriptions.Add(GameManager::OnMergeMenuStarted, [this] { OpenMergeMenu(); });
  m_GameLoopSubscriptions.Add(GameManager::OnLevelCompleted, [this] { OnLevelWin(); });
  m_GameLoopSubscriptions.Add(GameManager::OnLevelContinue, [this] { OnLevelContinue(); });
}

void MenuManager::OnRoundStart() {
  CloseMenuScreen(k_Welcome);
  if (!IsLevelFinished()) OpenMenuScreen(k_Gameplay);
}

void MenuManager::OpenMergeMenu() {
  CloseMenuScreen(k_Gameplay);
  if (!IsLevelFinished()) OpenMenuScreen(k_Welcome);
}

void MenuManager::OnLevelWin() {
  CloseMenuScreen(k_Welcome);
  CloseMenuScreen(k_Gameplay);
}

// A revived level goes on where it stopped: the screen of its phase comes back.
void MenuManager::OnLevelContinue() {
  // Either screen may still be open when the level goes on, so each branch checks before opening.
  if (GameManager::Instance().IsMergeMenu()) {
    if (!IsScreenOpened(k_Welcome)) OpenMenuScreen(k_Welcome);
  } else if (!IsScreenOpened(k_Gameplay)) {
    OpenMenuScreen(k_Gameplay);
  }
}

}  // namespace Popfall
