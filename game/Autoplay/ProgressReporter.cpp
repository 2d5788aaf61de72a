#include "game/Autoplay/ProgressReporter.h"

#include <iostream>

#include <fmt/format.h>

#include "engine/Core/Time.h"
#include "game/GameFlow/GameManager.h"
#include "game/Screens/Screen_LevelCompleted.h"
#include "game/Storage/StorageManager.h"

namespace Popfall {

void ProgressReporter::OnEnable() {
  using BrindleSDKSlim::GameManagerBase;
  m_LevelLoadTime = Engine::Time::TimeSinceStart();
  m_Subscriptions.Add(GameManagerBase::OnLevelLoaded, [this] { OnLevelLoaded(); });
  m_Subscriptions.Add(GameManagerBase::OnLevelCompleted, [this] { OnLevelCompleted(); });
  m_Subscriptions.Add(GameManager::OnRoundStarted, [this] { ++m_RoundsThisLevel; });
  m_Subscriptions.Add(Screen_LevelCompleted::OnClosed, [this] { OnLevelCompletedScreenClosed(); });
}

void ProgressReporter::OnDisable() { m_Subscriptions.Clear(); }

void ProgressReporter::OnLevelLoaded() {
  m_RoundsThisLevel = 0;
  m_LevelLoadTime = Engine::Time::TimeSinceStart();
}

// Raised inside LevelCompleted before the level number grows, so CurrentLevel is the one won.
void ProgressReporter::OnLevelCompleted() {
  m_WonLevel = StorageManager::Instance().CurrentLevel();
  m_WonRounds = m_RoundsThisLevel;
  m_WonSeconds = Engine::Time::TimeSinceStart() - m_LevelLoadTime;
}

void ProgressReporter::OnLevelCompletedScreenClosed() {
  ++m_CompletedLevels;
  std::ostream& out = m_Output ? *m_Output : std::cout;
  out << fmt::format("level {} completed rounds={} coins={} t={:.1f}s\n", m_WonLevel, m_WonRounds,
                     StorageManager::Instance().CoinsAmount(), m_WonSeconds)
      << std::flush;
}

}  // namespace Popfall
