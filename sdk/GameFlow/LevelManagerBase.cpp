/*
 * Follows the game manager's events to pick the level, time the play and complete the level's
 * record. Each start or continue opens a stretch of play, which BankPlayTime closes and adds to
 * the total; WriteEndData then puts the total into the record. Going to the background during play
 * also stores the record, so that GameManagerBase can report the interrupted level at its next
 * start if the game never came back.
 */
#include "sdk/GameFlow/LevelManagerBase.h"

#include <algorithm>

#include "engine/Core/World.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/Storage/StorageManagerBase.h"

namespace BrindleSDKSlim {

namespace {

double Now() { return Engine::World::Current().GetClock().Now(); }

// Durations are truncated to whole seconds; the tolerance keeps a stretch of exactly N seconds,
// summed from frame steps, from counting as N - 1.
constexpr double k_TruncationTolerance = 1e-6;

bool IsPlaying() { return GameManagerBase::Instance().GameState == eGameState::Playing; }

}  // namespace

LevelData& LevelManagerBase::CurrentLevelData() {
  if (LevelBase* level = CurrentLevel()) return level->GetLevelData();
  // Reset at each call, so nothing written while no level is current is seen by the next caller.
  m_FallbackLevelData = LevelData{};
  return m_FallbackLevelData;
}

void LevelManagerBase::OnEnableEvent() {
  m_Subscriptions.Add(GameManagerBase::OnLevelLoadStarted, [this] { OnLevelLoad(); });
  m_Subscriptions.Add(GameManagerBase::OnLevelStartedEvent, [this](LevelData&) { StartClock(); });
  // Only the time is banked here, since a continue may still follow; the end data waits for the
  // final failure or completion.
  m_Subscriptions.Add(GameManagerBase::OnLevelFailedEvent, [this](LevelData&) { BankPlayTime(); });
  m_Subscriptions.Add(GameManagerBase::OnLevelFailedNoContinueEvent, [this](LevelData&) {
    BankPlayTime();
    WriteEndData(m_CurrentLevelProgress());
    ClearInterruptedLevelRecord();
  });
  m_Subscriptions.Add(GameManagerBase::OnLevelContinueEvent, [this](LevelData&) {
    ++m_ContinueAmount;
    StartClock();
  });
  m_Subscriptions.Add(GameManagerBase::OnLevelCompletedEvent, [this](LevelData&) {
    BankPlayTime();
    WriteEndData(100);
    ClearInterruptedLevelRecord();
  });
  m_Subscriptions.Add(GameManagerBase::OnGameReset, [this] { ClearInterruptedLevelRecord(); });
  m_Subscriptions.Add(GameManagerBase::OnLevelReset, [this] { ClearInterruptedLevelRecord(); });
  onEnableImpl();
}

void LevelManagerBase::OnDisableEvent() {
  m_Subscriptions.Clear();
  onDisableImpl();
}

void LevelManagerBase::OnLevelLoad() {
  m_ContinueAmount = 0;
  m_LevelCumulativeDuration = 0;
  m_ClockRunning = false;
  // The level is chosen before its data is filled, since CurrentLevelData follows the current
  // level; otherwise the start data could go to the previous one.
  setNextLevelAndDataImpl();
  const StorageManagerBase& storage = StorageManagerBase::Instance();
  CurrentLevelData().SetMandatoryDataOnStart(m_GameMode, storage.CurrentLevel(), storage.LevelsCount());
  loadLevelImpl();
}

void LevelManagerBase::StartClock() {
  m_StartLevelTime = Now();
  m_ClockRunning = true;
}

// A second call does nothing until the clock starts again, so a final failure after LevelFailed
// adds no time. Each stretch is truncated by itself: 12.7 s and 5.5 s bank 12 + 5 = 17, not 18.
void LevelManagerBase::BankPlayTime() {
  if (!m_ClockRunning) return;
  m_LevelCumulativeDuration +=
      static_cast<int>(std::max(0.0, Now() - m_StartLevelTime) + k_TruncationTolerance);
  m_ClockRunning = false;
}

void LevelManagerBase::WriteEndData(int i_Progress) {
  CurrentLevelData().SetMandatoryDataOnEnd(m_LevelCumulativeDuration, std::clamp(i_Progress, 0, 100),
                                           m_ContinueAmount);
}

// Losing focus and being paused can both report one trip to the background; the second finds the
// same status and is ignored, so its hook does not run either.
bool LevelManagerBase::ApplyPauseStatus(bool i_Paused) {
  if (i_Paused == m_PauseStatus) return false;
  if (i_Paused && IsPlaying()) {
    BankPlayTime();
    WriteEndData(m_CurrentLevelProgress());
    StorageManagerBase::Instance().SetOnGameClosedLevelData(CurrentLevelData());
  } else if (!i_Paused) {
    // Whatever happened in the background, the game is back: nothing was interrupted.
    ClearInterruptedLevelRecord();
    if (IsPlaying()) StartClock();
  }
  m_PauseStatus = i_Paused;
  return true;
}

// Written only when there is a record, so a level that ends normally leaves the store alone.
void LevelManagerBase::ClearInterruptedLevelRecord() {
  StorageManagerBase& storage = StorageManagerBase::Instance();
  if (storage.HasOnGameClosedLevelData()) storage.SetOnGameClosedLevelData(std::nullopt);
}

void LevelManagerBase::OnApplicationFocusEvent(bool i_Focused) {
  if (ApplyPauseStatus(!i_Focused)) onApplicationFocusImpl(i_Focused);
}

void LevelManagerBase::OnApplicationPauseEvent(bool i_Paused) {
  if (ApplyPauseStatus(i_Paused)) onApplicationPauseImpl(i_Paused);
}

}  // namespace BrindleSDKSlim
