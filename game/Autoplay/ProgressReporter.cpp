/*
 * Gathers figures about the level in play from game events and writes them out once its completed
 * screen closes. A level load resets the per-level counters, round starts and merges add to them,
 * and the win freezes the level number, round count and duration. The merge count, highest dart
 * level, round list and purchase baseline are read live while printing, so the screen must close
 * before the next load resets them.
 */
#include "game/Autoplay/ProgressReporter.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <fmt/format.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Data/Json.h"
#include "game/Autoplay/Autoplayer.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Screens/Screen_LevelCompleted.h"
#include "game/Storage/StorageManager.h"

namespace Popfall {

namespace {

// Seconds with a tenth, as the people's line prints them, so both lines agree.
double TenthsOfSeconds(double i_Seconds) { return std::round(i_Seconds * 10.0) / 10.0; }

}  // namespace

void ProgressReporter::OnEnable() {
  using BrindleSDKSlim::GameManagerBase;
  // Gives a start time to a level that was loaded before this component was enabled, whose load
  // event it does not hear.
  m_LevelLoadTime = Engine::Time::TimeSinceStart();
  m_Subscriptions.Add(GameManagerBase::OnLevelLoaded, [this] { OnLevelLoaded(); });
  m_Subscriptions.Add(GameManagerBase::OnLevelCompleted, [this] { OnLevelCompleted(); });
  m_Subscriptions.Add(GameManager::OnRoundStarted, [this] { OnRoundStarted(); });
  m_Subscriptions.Add(DartController::OnDartMerge, [this] { ++m_MergesThisLevel; });
  m_Subscriptions.Add(Screen_LevelCompleted::OnClosed, [this] { OnLevelCompletedScreenClosed(); });
}

void ProgressReporter::OnDisable() { m_Subscriptions.Clear(); }

void ProgressReporter::OnLevelLoaded() {
  m_RoundsThisLevel = 0;
  m_MergesThisLevel = 0;
  m_MaxDartLevel = 0;
  m_RoundStarts.clear();
  // Baseline for the differences taken when printing: 5 darts bought by now and 8 at closing are
  // reported as 3.
  m_PurchasesAtLoad = AutoplayPurchases();
  m_LevelLoadTime = Engine::Time::TimeSinceStart();
}

void ProgressReporter::OnRoundStarted() {
  ++m_RoundsThisLevel;
  m_RoundStarts.push_back({Engine::Time::TimeSinceStart(), StorageManager::Instance().CoinsAmount()});
  // The board is sampled only as a round starts, so a dart merged later counts from the next round
  // on. Darts of level 2, 4 and 3 raise a maximum of 3 to 4; empty slots are skipped.
  if (const Level* board = Level::Current())
    for (const auto& dart : board->Darts())
      if (dart) m_MaxDartLevel = std::max(m_MaxDartLevel, dart->Level());
}

// Raised inside LevelCompleted before the level number grows, so CurrentLevel is the one won.
void ProgressReporter::OnLevelCompleted() {
  m_WonLevel = StorageManager::Instance().CurrentLevel();
  m_WonRounds = m_RoundsThisLevel;
  // Taken at the win, so the time the completed screen stays open is not counted.
  m_WonSeconds = Engine::Time::TimeSinceStart() - m_LevelLoadTime;
}

void ProgressReporter::OnLevelCompletedScreenClosed() {
  ++m_CompletedLevels;
  std::ostream& out = m_Output ? *m_Output : std::cout;
  const long long coins = StorageManager::Instance().CoinsAmount();
  out << fmt::format("level {} completed rounds={} coins={} t={:.1f}s\n", m_WonLevel, m_WonRounds, coins,
                     m_WonSeconds);
  PrintMilestone(out, m_WonLevel, coins, m_WonSeconds);
  // One flush after both lines, so a reader on a pipe gets the pair without waiting for the buffer
  // to fill.
  out << std::flush;
}

void ProgressReporter::PrintMilestone(std::ostream& o_Out, int i_Level, long long i_Coins,
                                      double i_LevelSeconds) const {
  Engine::Json line = Engine::Json::object();
  line["level"] = i_Level;
  line["rounds"] = m_WonRounds;
  line["coins"] = i_Coins;
  // 12.34 seconds rounds to 123 tenths and is written as 12.3.
  line["level_seconds"] = TenthsOfSeconds(i_LevelSeconds);
  line["game_seconds"] = TenthsOfSeconds(Engine::Time::TimeSinceStart());
  line["merges"] = m_MergesThisLevel;
  line["max_dart_level"] = m_MaxDartLevel;
  Engine::Json rounds = Engine::Json::array();
  for (const RoundStart& round : m_RoundStarts)
    rounds.push_back({{"game_seconds", TenthsOfSeconds(round.gameSeconds)}, {"coins", round.coins}});
  line["rounds_detail"] = std::move(rounds);
  // Without an autoplayer the three purchase keys are left out rather than written as zero.
  if (GetGameObject().GetComponent<Autoplayer>()) {
    const Purchases now = AutoplayPurchases();
    line["darts_bought"] = now.darts - m_PurchasesAtLoad.darts;
    line["population_bought"] = now.population - m_PurchasesAtLoad.population;
    line["merges_bought"] = now.merges - m_PurchasesAtLoad.merges;
  }
  o_Out << "milestone " << Engine::ToCompactJson(line) << "\n";
}

ProgressReporter::Purchases ProgressReporter::AutoplayPurchases() const {
  const Autoplayer* player = GetGameObject().GetComponent<Autoplayer>();
  if (!player) return {};
  return {player->DartsBought(), player->PopulationBought(), player->MergesBought()};
}

}  // namespace Popfall
