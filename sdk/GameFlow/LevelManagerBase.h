#pragma once

#include <string>

#include "engine/Core/Event.h"
#include "sdk/Foundation/ExecutionOrder.h"
#include "sdk/Foundation/LevelBase.h"
#include "sdk/Foundation/LevelData.h"
#include "sdk/Foundation/Singleton.h"

namespace BrindleSDKSlim {

// Chooses the level to play (through the game's hook), keeps the level clock and fills the
// current level's data record. The clock runs only while a level is played: it starts at level
// start, continue and resume, and is banked and stopped at failure, completion and pause. It reads
// the world's monotonic clock.
class LevelManagerBase : public Singleton<LevelManagerBase> {
 public:
  std::string m_GameMode = "normal";

  int GetExecutionOrder() const override { return eExecutionOrderBase::LevelManager; }

  virtual LevelBase* CurrentLevel() { return nullptr; }
  virtual int m_CurrentLevelProgress() const { return 0; }
  // The current level's record, or a fresh default one when no level is current.
  LevelData& CurrentLevelData();

  int ContinueAmount() const { return m_ContinueAmount; }
  int LevelCumulativeDuration() const { return m_LevelCumulativeDuration; }
  bool IsLevelClockRunning() const { return m_ClockRunning; }
  bool PauseStatus() const { return m_PauseStatus; }

 protected:
  void OnAwakeEvent() override { setRefs(); }
  void OnStartEvent() override { startImpl(); }
  void OnEnableEvent() override;
  void OnDisableEvent() override;
  void OnApplicationFocusEvent(bool i_Focused) override;
  void OnApplicationPauseEvent(bool i_Paused) override;

  virtual void setRefs() {}
  virtual void startImpl() {}
  virtual void onEnableImpl() {}
  virtual void onDisableImpl() {}
  virtual void onApplicationFocusImpl(bool /*i_Focused*/) {}
  virtual void onApplicationPauseImpl(bool /*i_Paused*/) {}
  // Chooses and enables the level for the storage's current level number.
  virtual void setNextLevelAndDataImpl() {}
  virtual void loadLevelImpl() {}

 private:
  void OnLevelLoad();
  void StartClock();
  void BankPlayTime();
  void WriteEndData(int i_Progress);
  // The record of a level interrupted by going to the background lasts only until the game is
  // back or the level ends or is reset.
  void ClearInterruptedLevelRecord();
  // Returns false when the pause state did not change.
  bool ApplyPauseStatus(bool i_Paused);

  int m_ContinueAmount = 0;
  double m_StartLevelTime = 0.0;
  bool m_ClockRunning = false;
  int m_LevelCumulativeDuration = 0;
  bool m_PauseStatus = false;
  LevelData m_FallbackLevelData;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace BrindleSDKSlim
