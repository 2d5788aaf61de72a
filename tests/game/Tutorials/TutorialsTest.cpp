// The first-time hints, played through the pointer on the welcome screen and in a round.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Render/Camera.h"
#include "engine/UI/RectTransform.h"
#include "game/Economy/EconomyHandler.h"
#include "game/GameFlow/GameManager.h"
#include "game/Storage/StorageManager.h"
#include "game/Tutorials/GameplayTutorialPanel.h"
#include "game/Tutorials/WelcomeTutorialPanel.h"
#include "tests/game/Screens/ScreensWorld.h"

namespace Popfall::Testing {
namespace {

constexpr const char* k_TutorialWelcome = MenuManager::k_Welcome;

bool IsHintShown(const Engine::GameObject* i_Hint) { return i_Hint && i_Hint->ActiveInHierarchy(); }

class TutorialsTest : public ::testing::Test {
 protected:
  void StartWorld() {
    m_World.Start();
    Settle();
  }
  void Restart() {
    m_World.Restart();
    Settle();
  }
  void Settle() {
    m_World.RunFrames(30);  // the welcome screen fades in
    StorageManager::Instance().SetCoinsAmount(100000);
    EconomyHandler::Instance().AddMoney(0);
  }

  WelcomeTutorialPanel& Welcome() {
    return *m_World.Game().Scene().FindObjectOfType<WelcomeTutorialPanel>(true);
  }
  Engine::GameObject* DragHint() {
    return m_World.Game().Scene().FindObjectOfType<GameplayTutorialPanel>(true)->TutorialDrag.Get();
  }
  // Which of the buy, merge and start hints show.
  std::vector<bool> WelcomeHints() {
    WelcomeTutorialPanel& panel = Welcome();
    return {IsHintShown(panel.BuyHint()), IsHintShown(panel.MergeHint()), IsHintShown(panel.GoHint())};
  }

  // Drops a dart onto another of its level, as a player drags it.
  void MergeTwoDarts() {
    const std::size_t cells = m_World.Board().MergeGrid()->ActiveCells().size();
    for (std::size_t i = 0; i < cells; ++i)
      for (std::size_t j = i + 1; j < cells; ++j) {
        DartController* a = m_World.DartIn(i);
        DartController* b = m_World.DartIn(j);
        if (!a || !b || a->Level() != b->Level()) continue;
        m_World.DragWorld(b->GetTransform().Position(), a->GetTransform().Position());
        m_World.RunFrames(90);
        return;
      }
    FAIL() << "no two darts of one level to merge";
  }

  void StartRound() {
    m_World.Tap(k_TutorialWelcome, "Tap To Start Button");
    m_World.RunFrames(30);
  }

  // A steering drag through the play area during the round.
  void DragSideways() {
    const Engine::Vector2 size = Engine::Camera::Main()->PixelSize();
    m_World.Pointer().Press(size * 0.5f);
    for (int i = 1; i <= 6; ++i) m_World.Pointer().MoveTo(size * 0.5f + Engine::Vector2(12.f * i, 0.f));
    m_World.Pointer().Release();
    m_World.RunFrames(10);
  }

  ScreensWorld m_World;
};

TEST_F(TutorialsTest, ANewPlayerIsShownBuyMergeAndStartInTurnEachUntilItsMoveIsMade) {
  StartWorld();
  StorageManager& storage = StorageManager::Instance();
  EXPECT_EQ(WelcomeHints(), (std::vector<bool>{true, false, false}));

  m_World.Tap(k_TutorialWelcome, "Buy Dart");
  EXPECT_TRUE(storage.TutorialCompletedBuyDart());
  ASSERT_GE(m_World.Board().Darts().size(), 2u);
  EXPECT_EQ(WelcomeHints(), (std::vector<bool>{false, true, false})) << "the merge hint follows at once";

  MergeTwoDarts();
  EXPECT_TRUE(storage.TutorialCompletedMerge());
  EXPECT_EQ(WelcomeHints(), (std::vector<bool>{false, false, true}));

  StartRound();
  EXPECT_TRUE(storage.TutorialCompletedGo());
  EXPECT_FALSE(Welcome().GoHint()->ActiveSelf());
  EXPECT_TRUE(IsHintShown(DragHint())) << "the round's hint";
  DragSideways();
  EXPECT_TRUE(storage.TutorialCompletedDragToMove());
  EXPECT_FALSE(IsHintShown(DragHint()));
  EXPECT_TRUE(storage.TutorialCompletedAll());
}

// The hand starts on the board's first dart, reaches the second at half the period and is back
// on the first when the next pass begins.
TEST_F(TutorialsTest, TheMergeHandTravelsFromTheFirstDartToTheSecondAndBack) {
  StartWorld();
  m_World.Tap(k_TutorialWelcome, "Buy Dart");
  const auto& darts = m_World.Board().Darts();
  ASSERT_GE(darts.size(), 2u);
  const Engine::Vector2 first = ScreensWorld::ScreenOf(darts[0]->GetTransform().Position());
  const Engine::Vector2 second = ScreensWorld::ScreenOf(darts[1]->GetTransform().Position());
  ASSERT_GT(glm::length(second - first), 40.f);
  Engine::RectTransform* hand = Welcome().MergeHand();
  const auto distanceTo = [hand](Engine::Vector2 i_Point) { return glm::length(hand->ScreenPosition() - i_Point); };
  const float period = WelcomeTutorialPanel::k_MergeHandPeriod;
  EXPECT_LT(distanceTo(first), 12.f);
  m_World.RunSeconds(period * 0.5f - 3.0 / 60.0);  // the tap's frames have run already
  EXPECT_LT(distanceTo(second), 3.f);
  m_World.RunSeconds(period * 0.5f);
  EXPECT_LT(distanceTo(first), 12.f);
}

// A player who bought a dart and merged it away, back with a single dart on the board.
TEST_F(TutorialsTest, TheMergeHintWaitsForASecondDart) {
  m_World.Game().Prefs().SetInt("TutorialCompletedBuyDart", 1);
  StartWorld();
  ASSERT_EQ(m_World.Board().Darts().size(), 1u);
  m_World.RunSeconds(WelcomeTutorialPanel::k_MergeHandPeriod * 1.5);
  EXPECT_EQ(WelcomeHints(), (std::vector<bool>{false, false, false}));
  m_World.Tap(k_TutorialWelcome, "Buy Dart");
  m_World.RunSeconds(WelcomeTutorialPanel::k_MergeHandPeriod);
  EXPECT_EQ(WelcomeHints(), (std::vector<bool>{false, true, false}));
}

TEST_F(TutorialsTest, MadeStepsStayMadeAcrossARestartAndTheDragHintWaitsForADrag) {
  StartWorld();
  m_World.Tap(k_TutorialWelcome, "Buy Dart");
  Restart();
  EXPECT_EQ(WelcomeHints(), (std::vector<bool>{false, true, false}));

  MergeTwoDarts();
  StartRound();
  Restart();  // the player never dragged
  EXPECT_EQ(WelcomeHints(), (std::vector<bool>{false, false, false}));
  StartRound();
  EXPECT_TRUE(IsHintShown(DragHint()));
  DragSideways();
  Restart();
  StartRound();
  EXPECT_FALSE(IsHintShown(DragHint()));
}

}  // namespace
}  // namespace Popfall::Testing
