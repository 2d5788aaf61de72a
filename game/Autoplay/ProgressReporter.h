#pragma once

#include <iosfwd>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Popfall {

// Prints one milestone line to stdout for every completed level, when its level-completed screen
// closes (the reward paid), and counts them:
// "level <n> completed rounds=<r> coins=<c> t=<game seconds from the level's load to its win>s".
class ProgressReporter : public Engine::Component {
 public:
  int CompletedLevels() const { return m_CompletedLevels; }
  int RoundsThisLevel() const { return m_RoundsThisLevel; }
  // Where the lines go; stdout unless a test redirects them.
  void SetOutput(std::ostream& i_Output) { m_Output = &i_Output; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLevelLoaded();
  void OnLevelCompleted();
  void OnLevelCompletedScreenClosed();

  std::ostream* m_Output = nullptr;
  int m_CompletedLevels = 0;
  int m_RoundsThisLevel = 0;
  double m_LevelLoadTime = 0.0;
  int m_WonLevel = 0;
  int m_WonRounds = 0;
  double m_WonSeconds = 0.0;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
