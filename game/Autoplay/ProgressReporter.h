#pragma once

#include <iosfwd>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Popfall {

class Autoplayer;

// Prints two milestone lines to stdout for every completed level, when its level-completed screen
// closes (the reward paid), and counts them. The first, for people:
// "level <n> completed rounds=<r> coins=<c> t=<game seconds from the level's load to its win>s".
// The second, for tools, is "milestone " and one JSON object whose keys stay stable:
//   level, rounds, coins (money with the reward paid), level_seconds (load to win, game seconds),
//   game_seconds (since the run's start), merges (darts merged on the grid), max_dart_level (the
//   highest dart that started a round), rounds_detail (each round's start: game_seconds, coins),
//   and with the autoplayer: darts_bought, population_bought, merges_bought (its purchases in
//   the level).
class ProgressReporter : public Engine::Component {
 public:
  int CompletedLevels() const { return m_CompletedLevels; }
  int RoundsThisLevel() const { return m_RoundsThisLevel; }
  // Where the lines go; stdout unless a test redirects them.
  void SetOutput(std::ostream& i_Output) { m_Output = &i_Output; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct RoundStart {
    double gameSeconds;
    long long coins;
  };
  struct Purchases {
    int darts = 0;
    int population = 0;
    int merges = 0;
  };

  void OnLevelLoaded();
  void OnRoundStarted();
  void OnLevelCompleted();
  void OnLevelCompletedScreenClosed();
  void PrintMilestone(std::ostream& o_Out, int i_Level, long long i_Coins, double i_LevelSeconds) const;
  Purchases AutoplayPurchases() const;

  std::ostream* m_Output = nullptr;
  int m_CompletedLevels = 0;
  int m_RoundsThisLevel = 0;
  int m_MergesThisLevel = 0;
  int m_MaxDartLevel = 0;
  double m_LevelLoadTime = 0.0;
  Purchases m_PurchasesAtLoad;
  std::vector<RoundStart> m_RoundStarts;
  int m_WonLevel = 0;
  int m_WonRounds = 0;
  double m_WonSeconds = 0.0;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
