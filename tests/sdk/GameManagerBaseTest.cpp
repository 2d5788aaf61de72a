/*
 * Runs the game-loop manager in a small test scene and checks the state each operation ends in and
 * the events it raises, in order. EventRecorder subscribes to the manager's static events and
 * appends a name per raise; tests read and clear that list through Take. The fixture loads the
 * scene, runs one frame and discards what start-up raised, so a test body begins with an empty
 * record. The table test covers single transitions, and the later tests follow longer sequences:
 * the continue limit, tweens across a reset, a screen resize and the stored attempt counters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Time.h"
#include "engine/Input/Screen.h"
#include "engine/Tween/Tweens.h"
#include "sdk/Foundation/TweenIDsBase.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "tests/sdk/SdkScene.h"
#include "tests/sdk/SdkTestWorld.h"

namespace BrindleSDKSlim {
namespace {

using Testing::SdkTestWorld;
using GM = GameManagerBase;

// Records every game-loop event by name, in raise order.
class EventRecorder {
 public:
  // Events without arguments and events that carry a LevelData need handlers of different
  // signatures, hence the two helpers; the screen event has its own lambda so that the size
  // becomes part of the recorded name. The handlers capture this, so a recorder must stay at its
  // address while it is subscribed.
  EventRecorder() {
    Plain(GM::OnGameReset, "OnGameReset");
    Plain(GM::OnGamePause, "OnGamePause");
    Plain(GM::OnGameUnPause, "OnGameUnPause");
    Plain(GM::OnLevelReset, "OnLevelReset");
    Level(GM::OnGameAwakeAfterGameClosed, "OnGameAwakeAfterGameClosed");
    Level(GM::OnLevelContinueEvent, "OnLevelContinueEvent");
    Level(GM::OnLevelStartedEvent, "OnLevelStartedEvent");
    Level(GM::OnLevelCompletedEvent, "OnLevelCompletedEvent");
    Level(GM::OnLevelLoadedEvent, "OnLevelLoadedEvent");
    Level(GM::OnLevelFailedEvent, "OnLevelFailedEvent");
    Level(GM::OnLevelFailedNoContinueEvent, "OnLevelFailedNoContinueEvent");
    Plain(GM::OnLevelLoadStarted, "OnLevelLoadStarted");
    Plain(GM::OnLevelContinue, "OnLevelContinue");
    Plain(GM::OnLevelStarted, "OnLevelStarted");
    Plain(GM::OnLevelCompleted, "OnLevelCompleted");
    Plain(GM::OnLevelLoaded, "OnLevelLoaded");
    Plain(GM::OnLevelFailed, "OnLevelFailed");
    Plain(GM::OnLevelFailedNoContinue, "OnLevelFailedNoContinue");
    m_Subscriptions.Add(GM::OnScreenChanged, [this](int i_W, int i_H) {
      names.push_back("OnScreenChanged " + std::to_string(i_W) + "x" + std::to_string(i_H));
    });
  }
  // The exchange leaves the list empty, so a call returns just the events raised since the
  // previous call.
  std::vector<std::string> Take() { return std::exchange(names, {}); }
  std::vector<std::string> names;

 private:
  // The handler keeps the pointer i_Name, not a copy of the text, so the argument must outlive the
  // subscription; string literals do.
  void Plain(Engine::Event<>& i_Event, const char* i_Name) {
    m_Subscriptions.Add(i_Event, [this, i_Name] { names.push_back(i_Name); });
  }
  void Level(LevelEvent& i_Event, const char* i_Name) {
    m_Subscriptions.Add(i_Event, [this, i_Name](LevelData&) { names.push_back(i_Name); });
  }
  // Members are destroyed in reverse order, so this set goes before the names list its handlers
  // write to if it is declared after it, as here.
  Engine::SubscriptionSet m_Subscriptions;
};

using Names = std::vector<std::string>;
// A level load raises these three, the start before the two loaded events. Both kinds of reset end
// with the same sequence.
const Names k_LoadEvents{"OnLevelLoadStarted", "OnLevelLoadedEvent", "OnLevelLoaded"};

// i_A is a copy, so the caller's list is not changed. Concat({"OnGameReset"}, k_LoadEvents) gives
// four names with the reset first.
Names Concat(Names i_A, const Names& i_B) {
  i_A.insert(i_A.end(), i_B.begin(), i_B.end());
  return i_A;
}

class GameManagerBaseTest : public ::testing::Test {
 protected:
  // The load events of start-up are dropped here; otherwise they would stand in front of the
  // events that a test expects from its own first operation.
  void SetUp() override {
    world.Load(&Testing::BuildSdkManagers);
    world.RunFrames(1);  // starts: the first LoadLevel
    recorder.Take();
  }
  GM& Game() { return GM::Instance(); }

  // The recorder is built with the fixture, before SetUp loads a scene. That works because the
  // events are static members and need no manager instance.
  SdkTestWorld world;
  EventRecorder recorder;
};

// Does not use the fixture, whose SetUp would already have discarded the events checked here. The
// recorder has to exist before Load, or it would miss them.
TEST(GameManagerBase, StartUpLoadsTheLevelInIdle) {
  SdkTestWorld fresh;
  EventRecorder startup;
  fresh.Load(&Testing::BuildSdkManagers);
  EXPECT_EQ(GM::Instance().GameState, eGameState::Idle);
  EXPECT_EQ(startup.names, k_LoadEvents);  // the starts run as the scene loads
  EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
}

// One row of the table: the state forced before the call, the operation, the state expected after
// it and the exact list of events expected from it.
struct Transition {
  const char* name;
  eGameState from;
  std::function<void(GM&)> operation;
  eGameState to;
  Names events;
};

TEST_F(GameManagerBaseTest, TransitionsSetTheStateAndRaiseTheirEventsInOrder) {
  // Where a LevelData event and a plain one report the same change, the LevelData event comes
  // first. The rows "pause while idle" and "unpause while playing" show that the event is raised
  // even when the state does not change.
  const std::vector<Transition> table{
      {"start",
       eGameState::Idle,
       [](GM& g) { g.StartGame(); },
       eGameState::Playing,
       {"OnLevelStartedEvent", "OnLevelStarted"}},
      {"complete",
       eGameState::Playing,
       [](GM& g) { g.LevelCompleted(); },
       eGameState::Finished,
       {"OnLevelCompletedEvent", "OnLevelCompleted"}},
      {"fail with continue",
       eGameState::Playing,
       [](GM& g) { g.GameOver(false); },
       eGameState::GamePreOver,
       {"OnLevelFailedEvent", "OnLevelFailed"}},
      {"fail forced",
       eGameState::Playing,
       [](GM& g) { g.GameOver(true); },
       eGameState::GameOver,
       {"OnLevelFailedNoContinueEvent", "OnLevelFailedNoContinue"}},
      {"decline revive",
       eGameState::GamePreOver,
       [](GM& g) { g.GameOver(true); },
       eGameState::GameOver,
       {"OnLevelFailedNoContinueEvent", "OnLevelFailedNoContinue"}},
      {"continue",
       eGameState::GamePreOver,
       [](GM& g) { g.LevelContinue(); },
       eGameState::Playing,
       {"OnLevelContinueEvent", "OnLevelContinue"}},
      {"pause", eGameState::Playing, [](GM& g) { g.PauseGame(); }, eGameState::Paused, {"OnGamePause"}},
      {"pause while idle", eGameState::Idle, [](GM& g) { g.PauseGame(); }, eGameState::Idle, {"OnGamePause"}},
      {"unpause", eGameState::Paused, [](GM& g) { g.UnPauseGame(); }, eGameState::Playing, {"OnGameUnPause"}},
      {"unpause while playing",
       eGameState::Playing,
       [](GM& g) { g.UnPauseGame(); },
       eGameState::Playing,
       {"OnGameUnPause"}},
      {"reset game", eGameState::Finished, [](GM& g) { g.ResetGame(); }, eGameState::Idle,
       Concat({"OnGameReset"}, k_LoadEvents)},
      {"reset level", eGameState::GameOver, [](GM& g) { g.ResetLevel(); }, eGameState::Idle,
       Concat({"OnLevelReset"}, k_LoadEvents)},
  };
  for (const Transition& row : table) {
    SCOPED_TRACE(row.name);
    // Writing the state directly frees a row from the state its predecessor left. Other data of
    // the manager, such as the continue count, still carries over between rows.
    Game().GameState = row.from;
    row.operation(Game());
    EXPECT_EQ(Game().GameState, row.to);
    // Take also empties the record for the next row. Comparing whole lists catches extra events as
    // well as absent ones.
    EXPECT_EQ(recorder.Take(), row.events);
  }
}

TEST_F(GameManagerBaseTest, ContinuesAreCountedAgainstTheRemoteLimit) {
  // With a limit of 0 no revive can be offered, so even GameOver(false) goes straight to GameOver
  // instead of GamePreOver.
  Game().SetMaxContinueAmount(0);
  Game().StartGame();
  Game().GameOver(false);
  EXPECT_EQ(Game().GameState, eGameState::GameOver);

  Game().SetMaxContinueAmount(1);
  Game().ResetGame();
  Game().StartGame();
  Game().GameOver(false);
  EXPECT_EQ(Game().GameState, eGameState::GamePreOver);
  // Uses up the single continue: the count goes from 0 to 1 and reaches the limit of 1, so the
  // next GameOver(false) is final.
  Game().LevelContinue();
  EXPECT_EQ(Game().CurrContinueAmount, 1);
  Game().GameOver(false);
  EXPECT_EQ(Game().GameState, eGameState::GameOver);

  // A new round clears the count, here without a reset in between.
  Game().StartGame();
  EXPECT_EQ(Game().CurrContinueAmount, 0);
}

TEST_F(GameManagerBaseTest, ResetSparesOnlyTweensWithExcludedIdsAndRestoresTimeScale) {
  // The two tweens differ only in their id, so a different outcome can come from nothing but the
  // exclusion list.
  float spared = 0.f;
  float killed = 0.f;
  Engine::Tweens::Float(0.f, 1.f, 1.f, [&](float v) { spared = v; }).SetId(TweenIDsBase::NoKillOnReset);
  Engine::Tweens::Float(0.f, 1.f, 1.f, [&](float v) { killed = v; }).SetId(TweenIDsBase::Default);
  // A scale other than 1 is set first, so that the check below can see the reset restore it.
  Engine::Time::SetTimeScale(0.5f);
  Game().ResetGame();
  EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
  world.RunFrames(3);
  EXPECT_GT(spared, 0.f);
  EXPECT_EQ(killed, 0.f);
  EXPECT_EQ(Game().TweenExclusionIds(), (std::vector<int>{-100, -90}));
}

TEST_F(GameManagerBaseTest, ScreenResizeRaisesOnScreenChangedOnce) {
  // Frames without a size change must stay silent, which shows that the event does not simply
  // follow the frame update.
  world.RunFrames(2);
  EXPECT_TRUE(recorder.Take().empty());
  Engine::Screen::Set(1080, 1920);
  // Three frames but one expected entry: after the first report the new size counts as the known
  // one, as m_OriginalRes confirms.
  world.RunFrames(3);
  EXPECT_EQ(recorder.Take(), Names{"OnScreenChanged 1080x1920"});
  EXPECT_EQ(Game().m_OriginalRes, Engine::Vector2Int(1080, 1920));
}

TEST_F(GameManagerBaseTest, CompletionAndFailureWithoutContinueCountSessionAttempts) {
  StorageManagerBase& storage = StorageManagerBase::Instance();
  Game().StartGame();
  Game().LevelCompleted();
  EXPECT_EQ(storage.GameWonSessionAttempts(), 1);
  EXPECT_EQ(storage.TotalGameWins(), 1);
  Game().ResetGame();
  Game().StartGame();
  // Forced, so the round ends at once and counts as a failed attempt. After one win and one loss
  // TotalAttempts is 1, not 2.
  Game().GameOver(true);
  EXPECT_EQ(storage.GameOverSessionAttempts(), 1);
  EXPECT_EQ(storage.TotalAttempts(), 1);
  EXPECT_EQ(storage.LevelsCount(), 3);
  EXPECT_FALSE(storage.IsFirstAttempt());
}

}  // namespace
}  // namespace BrindleSDKSlim
