/*
 * Counts frames in Update until a window is full, publishes that window's rate, and adds it to the
 * level's mean only while the game is in the Playing state. The level figures stay readable after
 * a level ends, until OnLevelStarted clears them.
 */
#include "sdk/Analytics/FPSManager.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "sdk/GameFlow/GameManagerBase.h"

namespace BrindleSDKSlim {

namespace {
// Halves go to the even neighbour.
int RoundToEven(double i_Value) { return static_cast<int>(std::nearbyint(i_Value)); }
}  // namespace

void FPSManager::OnEnable() {
  FPSAverageLastUpdate = 0;
  // Restarting the clock keeps the time spent disabled out of the first frame.
  m_LastTime = Engine::Time::TimeSinceStart();
  m_Subscriptions.Add(GameManagerBase::OnLevelStarted, [this] { OnLevelStarted(); });
}

void FPSManager::OnDisable() { m_Subscriptions.Clear(); }

void FPSManager::OnLevelStarted() {
  FPSAveragePreviousLevel = 0;
  FPSTickPreviousLevel = 0;
  m_FPSSumPreviousLevel = 0.0;
}

void FPSManager::Update() {
  const double now = Engine::Time::TimeSinceStart();
  m_DeltaTime = now - m_LastTime;
  // Frames in which game time stands still are not counted.
  if (m_DeltaTime <= 0.0) return;
  m_LastTime = now;
  m_DeltaTimeSum += m_DeltaTime;
  ++FPSTicksLastUpdate;
  // At the default 5 a window closes once it passes 0.2 seconds; 13 frames in 0.21 seconds give
  // 61.9, published as 62.
  if (m_DeltaTimeSum <= 1.0 / m_UpdatesPerSecond) return;
  const double rate = FPSTicksLastUpdate / m_DeltaTimeSum;
  FPSAverageLastUpdate = RoundToEven(rate);
  FPSTicksLastUpdate = 0;
  m_DeltaTimeSum = 0.0;
  const GameManagerBase* game = GameManagerBase::TryInstance();
  if (!game || game->GameState != eGameState::Playing) return;
  ++FPSTickPreviousLevel;
  m_FPSSumPreviousLevel += rate;
  // Averages the unrounded rates, so rounding errors do not build up.
  FPSAveragePreviousLevel = RoundToEven(m_FPSSumPreviousLevel / FPSTickPreviousLevel);
}

}  // namespace BrindleSDKSlim
