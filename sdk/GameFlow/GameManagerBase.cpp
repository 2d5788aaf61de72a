/*
 * Drives a level from load to end by setting the game state and then raising the matching events,
 * whose listeners do the rest. Loading and starting are separate steps: a reset returns to Idle
 * and loads again, and play begins when StartGame is called. LevelManagerBase listens to these
 * events to choose the level and keep its record, so the record is fetched from it again for each
 * event. Session win and loss counts go to the storage manager after the events.
 */
#include "sdk/GameFlow/GameManagerBase.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Input/Screen.h"
#include "engine/Tween/Tweens.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Foundation/TweenIDsBase.h"
#include "sdk/GameFlow/LevelManagerBase.h"
#include "sdk/RemoteSettings/RemoteSettingsManager.h"
#include "sdk/Storage/StorageManagerBase.h"
#include "sdk/Storage/StoredInt.h"
#include "sdk/Tools/ShortcutsManager.h"

namespace BrindleSDKSlim {

namespace {

constexpr int k_DefaultFrameRate = 60;

}  // namespace

LevelData& GameManagerBase::CurrentLevelData() { return LevelManagerBase::Instance().CurrentLevelData(); }

void GameManagerBase::OnAwakeEvent() {
  // Update compares against this size, so the size at wake raises no OnScreenChanged.
  m_OriginalRes = ReadScreenSize();
  SetDefaultFPS();
  GameConfigBase::Current().Debug.InitOnGameManagerAwakeEvent(GetGameObject().GetScene());
  if (!StorageManagerBase::IsInstanceNull()) {
    StorageManagerBase::Instance().SetGameOverSessionAttempts(0);
    StorageManagerBase::Instance().SetGameWonSessionAttempts(0);
  }
  ResetState();
}

void GameManagerBase::OnStartEvent() {
  StorageManagerBase& storage = StorageManagerBase::Instance();
  if (storage.HasOnGameClosedLevelData()) {
    auto interrupted = storage.OnGameClosedLevelData();
    // Erased before listeners run, so the next start does not report the same interruption again.
    storage.SetOnGameClosedLevelData(std::nullopt);  // one that does not parse is dropped too
    if (interrupted) {
      OnGameAwakeAfterGameClosed.Raise(*interrupted);
      // 1LL makes the sum long long: a total of 2147483647 becomes 2147483648 without int
      // overflow, and SaturateToInt then brings it back into int range.
      storage.SetTotalAttempts(SaturateToInt(storage.TotalAttempts() + 1LL));
    }
  }
  LoadLevel();
}

void GameManagerBase::OnEnableEvent() {
  ShortcutsManager::Instance().SetGameManagerShortcutsEvents(
      [this] { SimulateLevelCompleted(); }, [this] { SimulateLevelFailedWithRevive(); },
      [this] { SimulateLevelFailed(); }, [this] { SimulatePrevLevel(); }, [this] { SimulateNextLevel(); },
      [this] { SimulateResetLevel(); }, [this] { SimulateResetGame(); });
}

// Clears the callbacks, which capture this. Instance() aborts the program when no manager is left
// while the world is torn down, so the registration is tested first.
void GameManagerBase::OnDisableEvent() {
  if (!ShortcutsManager::IsInstanceNull())
    ShortcutsManager::Instance().SetGameManagerShortcutsEvents({}, {}, {}, {}, {}, {}, {});
}

// Raises no event itself; ResetGame and ResetLevel do that between this call and the reload.
void GameManagerBase::ResetState() {
  GameState = eGameState::Idle;
  CurrContinueAmount = 0;
  KillAllTweensWithExclusionsList();
  Engine::Time::SetTimeScale(1.f);
}

// OnLevelLoadStarted must come first: LevelManagerBase answers it by choosing the level and
// filling in its start data, which LevelLoaded then hands to listeners.
void GameManagerBase::LoadLevel() {
  OnLevelLoadStarted.Raise();
  LevelLoaded();
}

void GameManagerBase::LevelLoaded() {
  OnLevelLoadedEvent.Raise(CurrentLevelData());
  OnLevelLoaded.Raise();
}

void GameManagerBase::StartGame() { LevelStarted(); }

void GameManagerBase::LevelStarted() {
  GameState = eGameState::Playing;
  CurrContinueAmount = 0;
  OnLevelStartedEvent.Raise(CurrentLevelData());
  OnLevelStarted.Raise();
}

void GameManagerBase::LevelCompleted() {
  GameState = eGameState::Finished;
  // LevelManagerBase writes time, progress 100 and continues into the record during this event, so
  // the plain event after it finds the record finished.
  OnLevelCompletedEvent.Raise(CurrentLevelData());
  OnLevelCompleted.Raise();
  StorageManagerBase& storage = StorageManagerBase::Instance();
  storage.SetGameWonSessionAttempts(SaturateToInt(storage.GameWonSessionAttempts() + 1LL));
}

// With a maximum of 1, the first failure has 0 >= 1 false and offers a continue; after
// LevelContinue the count is 1, so the next failure is final. A maximum of 0 never offers one.
void GameManagerBase::GameOver(bool i_ForceNoContinue) {
  if (i_ForceNoContinue || CurrContinueAmount >= MaxContinueAmount()) {
    LevelFailedNoContinue();
  } else {
    LevelFailed();
  }
}

void GameManagerBase::LevelFailed() {
  GameState = eGameState::GamePreOver;
  OnLevelFailedEvent.Raise(CurrentLevelData());
  OnLevelFailed.Raise();
}

void GameManagerBase::LevelFailedNoContinue() {
  GameState = eGameState::GameOver;
  OnLevelFailedNoContinueEvent.Raise(CurrentLevelData());
  OnLevelFailedNoContinue.Raise();
  StorageManagerBase& storage = StorageManagerBase::Instance();
  storage.SetGameOverSessionAttempts(SaturateToInt(storage.GameOverSessionAttempts() + 1LL));
}

void GameManagerBase::LevelContinue() {
  GameState = eGameState::Playing;
  ++CurrContinueAmount;
  OnLevelContinueEvent.Raise(CurrentLevelData());
  OnLevelContinue.Raise();
}

void GameManagerBase::ResetGame() {
  ResetState();
  OnGameReset.Raise();
  LoadLevel();
}

void GameManagerBase::ResetLevel() {
  ResetState();
  OnLevelReset.Raise();
  LoadLevel();
}

// The state changes only from Playing, so a pause during GamePreOver cannot become Playing on
// resume. The event is raised either way.
void GameManagerBase::PauseGame() {
  if (GameState == eGameState::Playing) GameState = eGameState::Paused;
  OnGamePause.Raise();
}

void GameManagerBase::UnPauseGame() {
  if (GameState == eGameState::Paused) GameState = eGameState::Playing;
  OnGameUnPause.Raise();
}

// Built on first use and then kept, so GameTweenIds is asked once per manager and later changes to
// its answer have no effect.
const std::vector<int>& GameManagerBase::TweenExclusionIds() {
  if (!m_TweenExclusionIdsBuilt) {
    m_TweenExclusionIds.assign(TweenIDsBase::IdsBase.begin(), TweenIDsBase::IdsBase.end());
    const std::vector<int> game = GameTweenIds();
    m_TweenExclusionIds.insert(m_TweenExclusionIds.end(), game.begin(), game.end());
    m_TweenExclusionIdsBuilt = true;
  }
  return m_TweenExclusionIds;
}

void GameManagerBase::KillAllTweensWithExclusionsList() {
  Engine::Tweens::KillAll(false, TweenExclusionIds());
}

void GameManagerBase::SetDefaultFPS() { Engine::Time::SetTargetFrameRate(k_DefaultFrameRate); }

int GameManagerBase::MaxContinueAmount() const {
  return RemoteSettingsManager::Instance().FirebaseRemoteConfig.MaxContinueAmount.Value();
}

void GameManagerBase::SetMaxContinueAmount(int i_Value) {
  RemoteSettingsManager::Instance().FirebaseRemoteConfig.MaxContinueAmount.SetValue(i_Value);
}

// Any state but Playing, Paused included, goes through a full game reset and a new start, with
// their events.
void GameManagerBase::EnsurePlaying() {
  if (GameState == eGameState::Playing) return;
  ResetGame();
  StartGame();
}

// Completing a level the board has already ended would complete it twice; the board is told
// first, so its chest can no longer complete it either.
void GameManagerBase::SimulateLevelCompleted() {
  const LevelBase* board = LevelManagerBase::Instance().CurrentLevel();
  if (board && board->IsLevelOver()) return;
  EnsurePlaying();
  // Looked up again because EnsurePlaying may have reloaded and changed the current level.
  if (LevelBase* played = LevelManagerBase::Instance().CurrentLevel()) played->MarkLevelOver();
  LevelCompleted();
}

void GameManagerBase::SimulateLevelFailedWithRevive() {
  EnsurePlaying();
  // This changes the shared setting and is not undone here. With a count of 0 and a maximum of 1,
  // GameOver takes the LevelFailed branch.
  if (MaxContinueAmount() == 0) SetMaxContinueAmount(1);
  CurrContinueAmount = 0;
  GameOver(false);
}

void GameManagerBase::SimulateLevelFailed() {
  EnsurePlaying();
  GameOver(true);
}

void GameManagerBase::SimulatePrevLevel() {
  StorageManagerBase& storage = StorageManagerBase::Instance();
  storage.SetCurrentLevel(std::max(SaturateToInt(storage.CurrentLevel() - 1LL), storage.DefaultStartlevel));
  ResetGame();
}

void GameManagerBase::SimulateNextLevel() {
  StorageManagerBase& storage = StorageManagerBase::Instance();
  storage.SetCurrentLevel(SaturateToInt(storage.CurrentLevel() + 1LL));
  ResetGame();
}

void GameManagerBase::SimulateResetLevel() { ResetLevel(); }

void GameManagerBase::SimulateResetGame() { ResetGame(); }

Engine::Vector2Int GameManagerBase::ReadScreenSize() const {
  return {Engine::Screen::Width(), Engine::Screen::Height()};
}

void GameManagerBase::Update() {
  const Engine::Vector2Int size = ReadScreenSize();
  if (size == m_OriginalRes) return;
  m_OriginalRes = size;
  OnScreenChanged.Raise(size.x, size.y);
}

}  // namespace BrindleSDKSlim
