/*
 * Defines the state, the events and the overridable steps of the game loop. A run goes from
 * LoadLevel through StartGame to LevelCompleted or GameOver. While continues remain, GameOver
 * leads to LevelFailed, from which LevelContinue returns to play; otherwise it leads to
 * LevelFailedNoContinue. The events are static, so listeners subscribe without an instance and do
 * not depend on which manager is registered.
 */
#pragma once

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/MathTypes.h"
#include "sdk/Foundation/ExecutionOrder.h"
#include "sdk/Foundation/GameEvents.h"
#include "sdk/Foundation/Singleton.h"
#include "sdk/Foundation/eGameState.h"

namespace BrindleSDKSlim {

// The game-flow hub: owns the game state, counts continues and raises the game-loop events.
class GameManagerBase : public Singleton<GameManagerBase> {
 public:
  static inline GameEvent OnGameReset;
  static inline GameEvent OnGamePause;
  static inline GameEvent OnGameUnPause;
  static inline GameEvent OnLevelReset;
  // Raised at start, before the first load, when the last session left the record of an
  // interrupted level.
  static inline LevelEvent OnGameAwakeAfterGameClosed;
  static inline LevelEvent OnLevelContinueEvent;
  static inline LevelEvent OnLevelStartedEvent;
  static inline LevelEvent OnLevelCompletedEvent;
  static inline LevelEvent OnLevelLoadedEvent;
  static inline LevelEvent OnLevelFailedEvent;
  static inline LevelEvent OnLevelFailedNoContinueEvent;
  // In the base steps these follow the LevelEvent of the same step, except OnLevelLoadStarted,
  // which opens a load and has no such partner.
  static inline LevelEventObsolete OnLevelLoadStarted;
  static inline LevelEventObsolete OnLevelContinue;
  static inline LevelEventObsolete OnLevelStarted;
  static inline LevelEventObsolete OnLevelCompleted;
  static inline LevelEventObsolete OnLevelLoaded;
  static inline LevelEventObsolete OnLevelFailed;
  static inline LevelEventObsolete OnLevelFailedNoContinue;
  static inline OnScreenChangedEvent OnScreenChanged;

  eGameState GameState = eGameState::Idle;
  // Continues used in the current level: back to 0 at a reset and at each level start, raised by
  // LevelContinue.
  int CurrContinueAmount = 0;
  // The screen size last seen by Update, not only the one at wake.
  Engine::Vector2Int m_OriginalRes{0, 0};
  bool ShowLogs = false;

  int GetExecutionOrder() const override { return eExecutionOrderBase::GameManager; }

  virtual void LoadLevel();
  virtual void LevelLoaded();
  virtual void StartGame();
  virtual void LevelStarted();
  virtual void LevelCompleted();
  // True skips the continue offer even when continues remain.
  virtual void GameOver(bool i_ForceNoContinue);
  virtual void LevelFailed();
  virtual void LevelFailedNoContinue();
  virtual void LevelContinue();
  virtual void ResetGame();
  virtual void ResetLevel();
  virtual void PauseGame();
  virtual void UnPauseGame();
  void KillAllTweensWithExclusionsList();
  void SetDefaultFPS();

  // The remote value "MaxContinueAmount".
  int MaxContinueAmount() const;
  void SetMaxContinueAmount(int i_Value);

  // These raise one event alone and do not themselves change the state or the stored counts.
  void CallEvent_OnGameReset() { OnGameReset.Raise(); }
  void CallEvent_OnLevelReset() { OnLevelReset.Raise(); }
  void CallEvent_OnGameAwakeAfterGameClosed(LevelData& i_Data) { OnGameAwakeAfterGameClosed.Raise(i_Data); }
  void RaiseOnLevelCompleted() { OnLevelCompleted.Raise(); }
  void RaiseOnLevelContinue() { OnLevelContinue.Raise(); }

  // Debug entry points, bound to the developer shortcuts while enabled.
  virtual void SimulateLevelCompleted();
  virtual void SimulateLevelFailedWithRevive();
  virtual void SimulateLevelFailed();
  virtual void SimulatePrevLevel();
  virtual void SimulateNextLevel();
  virtual void SimulateResetLevel();
  virtual void SimulateResetGame();

  // Tween identifiers spared by every reset: the SDK's, then the game's.
  const std::vector<int>& TweenExclusionIds();

  void Update() override;

 protected:
  void OnAwakeEvent() override;
  void OnStartEvent() override;
  void OnEnableEvent() override;
  void OnDisableEvent() override;
  // The game's own tween identifiers to spare on reset.
  virtual std::vector<int> GameTweenIds() const { return {}; }

  // The record every level event carries.
  static LevelData& CurrentLevelData();

 private:
  void ResetState();
  void EnsurePlaying();
  Engine::Vector2Int ReadScreenSize() const;

  // Filled by the first TweenExclusionIds call; the flag below marks that.
  std::vector<int> m_TweenExclusionIds;
  bool m_TweenExclusionIdsBuilt = false;
};

}  // namespace BrindleSDKSlim
