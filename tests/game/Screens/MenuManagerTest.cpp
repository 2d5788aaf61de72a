/*
 * Checks how MenuManager turns the events of the game loop into open and closed screens, and that
 * its handlers end with it. The first test loads the game scene with two bare screens added, then
 * steps through start, rounds, merge phases and a win, reading the open screens after each step.
 * The second compares the handler counts of five events before and after the manager is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "game/Assembly/GameSceneBuilder.h"
#include "game/GameFlow/GameManager.h"
#include "game/Screens/MenuManager.h"
#include "sdk/Menus/Screens/MenuScreenBase.h"
#include "sdk/Menus/Screens/MenuScreensRefs.h"
#include "tests/support/GameTestWorld.h"

namespace Popfall {
namespace {

using Testing::TestWorld;
using Names = std::vector<std::string>;

// Bare screens under the names the menu manager opens.
class Screen_Welcome : public BrindleSDKSlim::MenuScreenBase {};
class Screen_Gameplay : public BrindleSDKSlim::MenuScreenBase {};

// The screen component sits on the object itself and its CanvasGroup on a child. The object is
// left inactive, so neither screen shows until it is opened.
template <typename T>
void AddScreen(Engine::Scene& i_Scene, Engine::GameObject* i_Parent, const char* i_Name) {
  Engine::GameObject* object = i_Scene.CreateGameObject(i_Name, i_Parent);
  object->AddComponent<T>();
  i_Scene.CreateGameObject("Canvas Group", object)->AddComponent<Engine::CanvasGroup>();
  object->SetActive(false);
}

void BuildGameWithScreens(Engine::Scene& i_Scene) {
  BuildGameScene(i_Scene);
  Engine::GameObject* screens = i_Scene.CreateGameObject("Screens");
  screens->AddComponent<BrindleSDKSlim::MenuScreensRefs>();
  // The objects have short names; OpenScreens asks for "Screen_Welcome" and "Screen_Gameplay",
  // which are the names of the component classes.
  AddScreen<Screen_Welcome>(i_Scene, screens, "Welcome");
  AddScreen<Screen_Gameplay>(i_Scene, screens, "Gameplay");
}

// The names come back in a fixed order, welcome first, so a step can compare the whole list; no
// open screen gives an empty one.
Names OpenScreens() {
  Names open;
  for (const char* name : {"Screen_Welcome", "Screen_Gameplay"})
    if (MenuManager::Instance().IsScreenOpened(name)) open.push_back(name);
  return open;
}

// The merge phase shows the welcome screen, a round the gameplay screen, and a won level neither.
TEST(MenuManager, TheGameLoopEventsSwitchBetweenTheWelcomeAndGameplayScreens) {
  TestWorld game({.start = false});
  game.Scene().LoadScene(&BuildGameWithScreens);
  GameManager& flow = GameManager::Instance();
  // The steps share one game and depend on their order: the last two expect no screen only because
  // "level won" came before them.
  struct Step {
    const char* what;
    std::function<void()> act;
    Names open;
  } steps[] = {
      {"start-up", [] {}, {"Screen_Welcome"}},
      {"start button",
       [&] {
         flow.StartGame();
         flow.StartRound();
       },
       {"Screen_Gameplay"}},
      {"round over", [&] { flow.StartMergeMenu(); }, {"Screen_Welcome"}},
      {"next round", [&] { flow.StartRound(); }, {"Screen_Gameplay"}},
      {"level won", [&] { flow.LevelCompleted(); }, {}},
      {"round after the win", [&] { flow.StartRound(); }, {}},
      {"merge phase after the win", [&] { flow.StartMergeMenu(); }, {}},
  };
  EXPECT_FALSE(MenuManager::Instance().LevelStarted());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    game.RunFrames(1);
    EXPECT_EQ(OpenScreens(), step.open);
  }
  EXPECT_TRUE(MenuManager::Instance().LevelStarted());
}

// Its handlers stay for the whole run, so they must leave with it: a raise afterwards would
// otherwise call into a destroyed manager.
TEST(MenuManager, ItsGameLoopHandlersLeaveWhenItIsDestroyed) {
  TestWorld game;
  using Event = Engine::Event<>;
  Event* events[] = {&GameManager::OnLevelStarted, &GameManager::OnRoundStarted,
                     &GameManager::OnMergeMenuStarted, &GameManager::OnLevelCompleted,
                     &GameManager::OnGameReset};
  // Other objects may listen to the same events, so the test expects one handler fewer on each,
  // not none.
  std::vector<std::size_t> before;
  for (Event* event : events) before.push_back(event->Count());
  game.Scene().Destroy(&MenuManager::Instance().GetGameObject());
  game.RunFrames(1);
  for (std::size_t i = 0; i < std::size(events); ++i) EXPECT_EQ(events[i]->Count(), before[i] - 1) << i;
  // No expectation follows these raises: they only have to return without reaching the destroyed
  // manager.
  GameManager::Instance().StartGame();
  GameManager::Instance().StartRound();
  GameManager::Instance().LevelCompleted();
  game.RunFrames(1);
}

}  // namespace
}  // namespace Popfall
