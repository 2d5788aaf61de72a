#pragma once

#include <optional>
#include <string>

#include "engine/Core/Event.h"
#include "sdk/Foundation/ExecutionOrder.h"
#include "sdk/Foundation/LevelData.h"
#include "sdk/Foundation/Singleton.h"
#include "sdk/Foundation/eCollectableType.h"

namespace BrindleSDKSlim {

// Everything the game remembers between sessions, read from and written to the preferences
// store on every access (no cache), plus the session's in-memory level counters.
class StorageManagerBase : public Singleton<StorageManagerBase> {
 public:
  static inline Engine::Event<int> OnCoinsAmountChanged;
  // type, earn amount (new - old), result amount
  static inline Engine::Event<eCollectableType, int, int> OnCollectableAmountChanged;

  int GetExecutionOrder() const override { return eExecutionOrderBase::StorageManager; }

  int GameLaunchCount() const;
  void SetGameLaunchCount(int i_Value);
  bool IsFirstLaunch() const { return GameLaunchCount() < 2; }
  std::string InstallationID() const;
  // The platform's device identifier; not stored.
  std::string DeviceID() const;
  void SetInstallationID(const std::string& i_Value);
  bool IsGDPRConsentGiven() const;
  void SetIsGDPRConsentGiven(bool i_Value);
  bool IsMusicMuted() const;
  void SetIsMusicMuted(bool i_Value);
  bool IsSFXMuted() const;
  void SetIsSFXMuted(bool i_Value);
  bool IsVibrationOn() const;
  void SetIsVibrationOn(bool i_Value);
  int TotalVideosWatched() const;
  void SetTotalVideosWatched(int i_Value);
  int TotalInterstitialsWatched() const;
  void SetTotalInterstitialsWatched(int i_Value);

  // Money: the Coin collectable when the HUD uses collectables, else the plain "CoinsAmount".
  int CoinsAmount() const;
  void SetCoinsAmount(int i_Value);

  // Amounts lie in 0..2^31-1: a stored one outside reads as damaged, one set below 0 stores 0.
  int GetCollectable(eCollectableType i_Type) const;
  virtual void SetCollectable(eCollectableType i_Type, int i_Amount);
  // Computed in 64 bits and saturated to that range before storing.
  void AddCollectable(eCollectableType i_Type, long long i_AddAmount);
  void SubtractCollectable(eCollectableType i_Type, long long i_SubtractAmount);

  // Level numbers run from 1 to this; a stored one beyond it is damaged, and the level after it
  // is itself.
  static constexpr int k_MaxLevelNumber = 1'000'000'000;
  // Level counters. Counters saturate at the 32-bit range, and a stored one below 0 is damaged.
  int DefaultStartlevel = 1;
  int CurrentLevelAttempts() const;
  void SetCurrentLevelAttempts(int i_Value);
  int TotalAttempts() const;
  void SetTotalAttempts(int i_Value);
  int TotalGameWins() const;
  void SetTotalGameWins(int i_Value);
  // Both saturate at the 32-bit range, whatever the stored counters hold.
  int OverallAttempts() const;
  // The sequence number of the attempt being played.
  int LevelsCount() const;
  int HighScore() const;
  void SetHighScore(int i_Value);
  int HighScoreLevel() const;
  void SetHighScoreLevel(int i_Value);
  virtual int CurrentLevel() const { return m_CurrentLevel; }
  virtual void SetCurrentLevel(int i_Value);
  int CurrentScore() const { return m_CurrentScore; }
  void SetCurrentScore(int i_Value);
  int GameOverSessionAttempts() const { return m_GameOverSessionAttempts; }
  void SetGameOverSessionAttempts(int i_Value);
  int GameWonSessionAttempts() const { return m_GameWonSessionAttempts; }
  void SetGameWonSessionAttempts(int i_Value);
  bool IsFirstAttempt() const { return m_IsFirstAttempt; }
  // The record of a level interrupted by going to the background; a text that does not parse
  // counts as none.
  std::optional<LevelData> OnGameClosedLevelData() const;
  bool HasOnGameClosedLevelData() const;
  void SetOnGameClosedLevelData(const std::optional<LevelData>& i_Data);

  // Whole seconds of interstitial cooldown left; counted down on real time, never stored.
  int InterstitialCoolDownCounter = 0;

  void Update() override;

 protected:
  void OnAwakeEvent() override;

 private:
  int m_CurrentLevel = 0;
  int m_CurrentScore = 0;
  int m_GameOverSessionAttempts = 0;
  int m_GameWonSessionAttempts = 0;
  bool m_IsFirstAttempt = true;
  float m_Timer = 0.f;
};

}  // namespace BrindleSDKSlim
