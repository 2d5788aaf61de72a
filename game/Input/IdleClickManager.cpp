/*
 * Turns a run of quick taps into a faster time scale. The first tap opens the run; later taps
 * count only once the run has outlasted InitialClickThreshold and the gap since the previous tap
 * is within ClickThreshold. Update ends the run after a pause.
 */
#include "game/Input/IdleClickManager.h"

#include "engine/Core/Time.h"
#include "game/Config/GameConfig.h"
#include "game/Input/InputManager.h"

namespace Popfall {

namespace {

// The game clock sums float frame times, so a tap exactly on a threshold can read a hair past it.
constexpr float k_ClockTolerance = 1e-4f;

float GameClock() { return static_cast<float>(Engine::Time::TimeSinceStart()); }

}  // namespace

void IdleClickManager::OnEnable() {
  m_Subscriptions.Add(InputManager::OnInputDown, [this](Engine::Vector2) { OnTouchDown(); });
}

void IdleClickManager::OnDisable() { m_Subscriptions.Clear(); }

void IdleClickManager::OnTouchDown() {
  const GamePlayVariablesEditor& tuning = GameConfig::Instance().GamePlay;
  const float now = GameClock();
  if (!m_IsClicking) {
    m_FirstClickTime = now;
    m_IsClicking = true;
  } else if (now - m_FirstClickTime > tuning.InitialClickThreshold + k_ClockTolerance &&
             now - m_LastClickTime <= tuning.ClickThreshold + k_ClockTolerance) {
    ++m_CurrentClickCount;
    Engine::Time::SetTimeScale(tuning.SpeedUpTimeScale);
  }
  // Updated even by taps that do not count, so they keep the run alive.
  m_LastClickTime = now;
}

void IdleClickManager::Update() {
  if (GameClock() - m_LastClickTime <=
      GameConfig::Instance().GamePlay.InitialClickThreshold + k_ClockTolerance)
    return;
  m_IsClicking = false;
  m_CurrentClickCount = 0;
  // Repeated on every idle frame, which holds the time scale at 1 between runs.
  Engine::Time::SetTimeScale(1.f);
}

}  // namespace Popfall
