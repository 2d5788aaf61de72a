/*
 * Checks how the dart layout is stored, how a level load turns it back into darts on the merge
 * grid, and how a round ends. The stored text goes in through Prefs or comes from a fresh game,
 * Load places the darts, and the results are read back from the board, the grid and the storage.
 * Tuning and stored text are set before Load where a test needs other values than the fixture's.
 * The round tests then drive collisions by hand and let time run, to see when the merge phase or
 * the win follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Time.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Gameplay/Grid/DartDataStorage.h"
#include "game/Gameplay/Grid/MergeGrid.h"
#include "game/Gameplay/Grid/MergeRow.h"
#include "tests/support/BoardScene.h"

namespace Popfall::Testing {
namespace {

using Engine::Vector3;

// Four free cells, each with Level -1, the way an unoccupied cell is written.
constexpr const char* k_EmptyRow =
    R"({"IsActive":false,"MergeCells":[{"IsOccupied":false,"Level":-1},{"IsOccupied":false,"Level":-1},)"
    R"({"IsOccupied":false,"Level":-1},{"IsOccupied":false,"Level":-1}]})";

// Two rows of four cells with a dart only in the first cell. The text is compared as a whole
// string, so key order and the lack of spaces are part of the expectation.
std::string OneDartLayout(int i_Level) {
  return R"({"RowCount":2,"MergeRows":[{"IsActive":false,"MergeCells":[{"IsOccupied":true,"Level":)" +
         std::to_string(i_Level) +
         R"(},{"IsOccupied":false,"Level":-1},{"IsOccupied":false,"Level":-1},{"IsOccupied":false,"Level":-1}]},)" +
         k_EmptyRow + "]}";
}

TEST(DartSaveDataTest, WritesTheStoredFormatByteForByteAndReadsItBack) {
  DartSaveData data;
  data.RowCount = 2;
  data.MergeRows.resize(2);
  // The resized cells keep their default values, which must come out as unoccupied with Level -1
  // for the text to match.
  for (RowSaveData& row : data.MergeRows) row.MergeCells.resize(4);
  data.MergeRows[0].MergeCells[0] = CellSaveData{true, 2};
  EXPECT_EQ(data.ToJsonText(), OneDartLayout(2));

  const auto parsed = DartSaveData::FromJsonText(OneDartLayout(2));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->ToJsonText(), OneDartLayout(2));
}

TEST(DartSaveDataTest, TextsWithoutTheRecordsShapeAreNoLayout) {
  // Wraps a cell in an otherwise well-formed record, so that a refusal can only come from the cell
  // itself.
  const auto oneCell = [](const std::string& i_Cell) {
    return R"({"RowCount":1,"MergeRows":[{"IsActive":false,"MergeCells":[)" + i_Cell + "]}]}";
  };
  // The large numbers are picked for what they would wrap to in 32 bits: 4294967298 is 2^32 + 2
  // and would pass as 2, 4294967297 would pass as level 1, and 18446744073709551615 would become
  // -1.
  const std::vector<std::string> texts{
      "", "not json", "[]", R"({"RowCount":"2","MergeRows":[]})", R"({"RowCount":1})",
      oneCell(R"({"IsOccupied":1,"Level":1})"),
      // Numbers beyond an int are refused, not wrapped into another row count or dart level.
      R"({"RowCount":4294967298,"MergeRows":[]})", R"({"RowCount":-1,"MergeRows":[]})",
      oneCell(R"({"IsOccupied":true,"Level":4294967297})"),
      oneCell(R"({"IsOccupied":true,"Level":18446744073709551615})")};
  for (const std::string& text : texts) EXPECT_FALSE(DartSaveData::FromJsonText(text)) << text;
}

class LevelBoardTest : public BoardTest {};

TEST_F(LevelBoardTest, FreshGamePlacesOneDartInTwoRowsSavesItAndGivesStartPopulation) {
  Load();
  EXPECT_EQ(Storage().PopulationCount(), 3);
  ASSERT_EQ(Board().Darts().size(), 1u);
  EXPECT_EQ(DartAt(0).Level(), 1);
  EXPECT_EQ(DartAt(0).Cell(), &ActiveCell(0));
  EXPECT_EQ(Grid().ActiveRows().size(), 2u);
  EXPECT_EQ(Storage().StoredDartData(), OneDartLayout(1));
  EXPECT_TRUE(Flow().IsMergeMenu());

  // A restart reads the saved layout instead of making a new one.
  Restart();
  Load();
  // Still 3 and still one dart: a second load must neither give the start population again nor add
  // another starting dart.
  EXPECT_EQ(Storage().PopulationCount(), 3);
  ASSERT_EQ(Board().Darts().size(), 1u);
  EXPECT_EQ(DartAt(0).Cell(), &ActiveCell(0));
}

TEST_F(LevelBoardTest, SavedLayoutsThatDoNotFitTheGridAreTrimmedAndAnEmptyBoardGetsStartingDarts) {
  struct Case {
    std::string stored;
    std::vector<int> levels;  // of the darts placed, in board order
  };
  // Of these five cells only the first yields a dart: 9 and 0 are outside the levels, the fourth
  // is free, and the fifth holds a valid level 2 but lies past the row's four cells.
  const std::string row3 =
      R"({"IsActive":false,"MergeCells":[{"IsOccupied":true,"Level":3},{"IsOccupied":true,"Level":9},)"
      R"({"IsOccupied":true,"Level":0},{"IsOccupied":false,"Level":-1},{"IsOccupied":true,"Level":2}]})";
  // The last case stores seven copies of row3; the grid takes five rows with one dart of level 3
  // from each, hence five threes. Unreadable text and a layout without darts both end in a single
  // starting dart of level 1.
  const Case cases[] = {
      {OneDartLayout(4), {4}},
      {"{broken", {1}},
      {R"({"RowCount":2,"MergeRows":[)" + std::string(k_EmptyRow) + "," + k_EmptyRow + "]}", {1}},
      // Levels outside 1..5 and a fifth cell are skipped; rows beyond the five of the grid too.
      {R"({"RowCount":7,"MergeRows":[)" + row3 + "," + row3 + "," + row3 + "," + row3 + "," + row3 + "," +
           row3 + "," + row3 + "]}",
       {3, 3, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Engine::Prefs::SetString("DartData", c.stored);
    Load();
    std::vector<int> levels;
    for (const auto& dart : Board().Darts()) levels.push_back(dart->Level());
    EXPECT_EQ(levels, c.levels);
    EXPECT_FALSE(Storage().StoredDartData().empty());
  }
}

TEST_F(LevelBoardTest, ABoardThatCannotPlaceAnyDartKeepsTheSavedLayout) {
  Tuning().MaxPopulation = 0;  // a broken tuning: not even the starting darts fit
  Engine::Prefs::SetString("DartData", OneDartLayout(4));
  Load();
  EXPECT_TRUE(Board().Darts().empty());
  EXPECT_EQ(Storage().StoredDartData(), OneDartLayout(4)) << "the player's darts are not overwritten";
}

TEST_F(LevelBoardTest, AddDartNeedsRoomOnTheBoardAndAFreeActiveCell) {
  Tuning().MaxPopulation = 10;
  Load();
  // The fresh board already holds one dart, so seven more fill the two active rows of four cells.
  for (int i = 1; i < 8; ++i) ASSERT_NE(Board().AddDart(1), nullptr);
  EXPECT_EQ(Board().Darts().size(), 8u);
  EXPECT_EQ(Board().AddDart(1), nullptr) << "every active cell is taken";
  // The given-cell form does not look for a free cell; only the dart count limits it.
  EXPECT_NE(Board().AddDart(2, &ActiveCell(0)), nullptr);
  // Eight darts plus these two reach the MaxPopulation of 10, so the next call fails although it
  // names a cell.
  EXPECT_NE(Board().AddDart(2, &ActiveCell(1)), nullptr);
  EXPECT_FALSE(Board().CanAddDart());
  EXPECT_EQ(Board().AddDart(1, &ActiveCell(2)), nullptr) << "the board holds MaxPopulation darts";
}

TEST_F(LevelBoardTest, RowsGrowWithTheDartsAndNeverShrink) {
  Tuning().MaxPopulation = 12;
  Load();
  // Six added to the starting dart make seven, one short of the count that opens a third row.
  for (int i = 1; i < 7; ++i) Board().AddDart(1);
  Grid().UpdateRows(1);
  EXPECT_EQ(Grid().ActiveRows().size(), 2u) << "7 darts: 7 / 4 + 1 rows";
  Board().AddDart(1);
  Grid().UpdateRows(1);
  EXPECT_EQ(Grid().ActiveRows().size(), 3u) << "8 darts: a third row";
  // The argument acts as a minimum: eight darts alone ask for 8 / 4 + 1 = 3 rows, yet 5 are
  // opened. Asking for fewer afterwards leaves them open, which gives 5 * 4 = 20 active cells.
  Grid().UpdateRows(5);
  EXPECT_EQ(Grid().ActiveRows().size(), 5u);
  Grid().UpdateRows(3);
  Grid().UpdateRows(1);
  EXPECT_EQ(Grid().ActiveRows().size(), 5u);
  EXPECT_EQ(Grid().ActiveCells().size(), 20u);
}

TEST_F(LevelBoardTest, MergePhaseLiftsTheGridToTheFirstBalloonBelowTheOriginAndShowsItThenTheRoundFadesItOut) {
  // The balloon at x = 3 is higher but off to the side. If it counted, the height would lie above
  // -2 and not between -7 and -6.
  Load({.balloons = {{Vector3{0.f, -7.f, 0.f}, 2.f}, {Vector3{3.f, -2.f, 0.f}, 1.f}}});
  const float height = Board().GetLevelHeight();
  EXPECT_GT(height, -7.f) << "the top of the balloon straight below the origin";
  EXPECT_LT(height, -6.f);
  EXPECT_NEAR(Grid().GetTransform().Position().y,
              Board().GetLevelHeight() + static_cast<float>(Tuning().MergeGridCameraOffset), 1e-4f);
  std::vector<Engine::SpriteRenderer*> cells;
  for (const auto& row : Grid().ActiveRows())
    for (const auto& cell : row->Cells())
      cells.push_back(
          cell->GetGameObject().FindDescendant(MergeCell::k_BackgroundName)->GetComponent<Engine::SpriteRenderer>());
  ASSERT_FALSE(cells.empty());
  const float shown = cells.front()->color.a;
  Flow().StartGame();
  Flow().StartRound();
  // Halfway through the fade each cell must be strictly between invisible and its full alpha.
  RunSeconds(MergeGrid::k_FadeOutSeconds / 2.f);
  EXPECT_TRUE(Grid().IsFadingOut());
  for (const Engine::SpriteRenderer* cell : cells) {
    EXPECT_TRUE(cell->IsEnabled()) << "still fading";
    EXPECT_GT(cell->color.a, 0.f);
    EXPECT_LT(cell->color.a, shown);
  }
  // One and a half fade times have now passed. The renderers are off and their alpha is restored,
  // so the next merge phase does not start with transparent cells.
  RunSeconds(MergeGrid::k_FadeOutSeconds);
  for (const Engine::SpriteRenderer* cell : cells) {
    EXPECT_FALSE(cell->IsEnabled());
    EXPECT_EQ(cell->color.a, shown) << "ready to show again";
  }
}

TEST_F(LevelBoardTest, TheFirstOfEqualDeepestDartsIsTheDeepest) {
  Load();
  DartController* second = Board().AddDart(1);
  ASSERT_NE(second, nullptr);
  RunFrames(2);
  EXPECT_EQ(Board().DeepestDart(), &DartAt(0).GetTransform()) << "both in row 0";
  second->GetTransform().SetPosition(Vector3{0.f, -30.f, 0.f});
  RunFrames(2);
  EXPECT_EQ(Board().DeepestDart(), &second->GetTransform());
}

// One round: the dart hits two balloons hard enough to pop one and dent the other, then dies.
class RoundTest : public BoardTest {
 protected:
  // A life of 2 lets the dart survive its first hit and die on the second. The balloon at y = -30
  // is never hit, so it shows that an untouched balloon keeps its health through the reset.
  void SetUp() override {
    Tuning().DartLifeCurve = Constant(2.f);
    Load({.balloons = {{Vector3{-3.f, -5.f, 0.f}, 1.f},
                       {Vector3{3.f, -5.f, 0.f}, 3.f},
                       {Vector3{4.5f, -30.f, 0.f}, 2.f}}});
    Flow().StartGame();
    Flow().StartRound();
    RunFrames(2);
  }

  // Takes the balloon list once before hitting, because the first hit pops a balloon and removes
  // it from the board, which would shift the indices. The healths go from 1 to 0 and from 3 to 2.
  // The second hit also removes the dart, so the reference to it must not be used after that.
  void HitBothBalloons() {
    const std::vector<Balloon*> balloons = PlacedBalloons();
    DartController& dart = DartAt(0);
    for (int i = 0; i < 2; ++i)
      dart.OnCollision(&balloons[i]->GetGameObject(), balloons[i]->GetTransform().Position(),
                       Vector3{0.f, 1.f, 0.f}, false);
  }
};

TEST_F(RoundTest, LastDeathResetsTheRoundAfterOneRealSecondEvenAtDoubleSpeed) {
  Engine::Time::SetTimeScale(2.f);
  HitBothBalloons();
  EXPECT_TRUE(Board().Darts().empty());
  EXPECT_EQ(Board().Balloons().size(), 2u);
  EXPECT_EQ(Board().PoppedBalloonList().size(), 1u);
  // At double speed 0.9 real seconds are 1.8 game seconds, so a wait counted in game time would
  // already have ended here.
  RunSeconds(0.9);
  EXPECT_FALSE(Flow().IsMergeMenu()) << "not before a second of real time";
  RunSeconds(0.2);
  EXPECT_TRUE(Flow().IsMergeMenu());
  ASSERT_EQ(Board().Balloons().size(), 3u);
  EXPECT_TRUE(Board().PoppedBalloonList().empty());
  std::vector<float> healths;
  for (Balloon* balloon : PlacedBalloons()) healths.push_back(balloon->GetHealth().CurrentValue());
  // The order follows the board's list: the dented balloon (3 - 1 = 2), the untouched one (2),
  // then the popped one put back at the end with its full 1.
  EXPECT_EQ(healths, (std::vector<float>{2.f, 2.f, 1.f}))
      << "the dented balloon keeps its health, the popped one is back";
  ASSERT_EQ(Board().Darts().size(), 1u);
  EXPECT_EQ(DartAt(0).Cell(), &ActiveCell(0));
}

TEST_F(RoundTest, ADartAddedDuringTheWaitDefersTheResetToItsOwnDeathAndItResetsOnce) {
  HitBothBalloons();
  ASSERT_TRUE(Board().IsRoundResetPending());
  RunSeconds(0.5);
  DartController* extra = Board().AddDart(1);  // as the add-dart power-up does
  ASSERT_NE(extra, nullptr);
  extra->ActivateBody(Vector3{0.f});
  // With the 0.5 seconds before, 1.2 seconds have passed since the first dart died. The first
  // reset would be due by now if the new dart did not hold it back.
  RunSeconds(0.7);
  EXPECT_FALSE(Flow().IsMergeMenu()) << "a dart still flies";
  EXPECT_EQ(Board().Darts().size(), 1u);
  int merges = 0;
  Engine::Subscription counted = GameManager::OnMergeMenuStarted.Add([&merges] { ++merges; });
  // Two balloons are left with 2 health each, so these hits only dent them while using up the
  // extra dart's life of 2.
  const std::vector<Balloon*> balloons = PlacedBalloons();
  extra->OnCollision(&balloons[1]->GetGameObject(), Vector3{0.f}, Vector3{0.f, 1.f, 0.f}, false);
  extra->OnCollision(&balloons[0]->GetGameObject(), Vector3{0.f}, Vector3{0.f, 1.f, 0.f}, false);
  RunSeconds(1.2);
  // The handler captures a local by reference, so it must be gone before the test returns.
  GameManager::OnMergeMenuStarted.Remove(counted);
  EXPECT_EQ(merges, 1);
  ASSERT_EQ(Board().Darts().size(), 1u) << "the saved layout, once";
  // A dart added during the round is not part of the saved layout and does not come back with it.
  EXPECT_EQ(Storage().StoredDartData(), OneDartLayout(1));
}

TEST_F(RoundTest, OpenChestWinsAfterTheTriggerTimeInRealSecondsAndTheLastDeathDoesNotReset) {
  Engine::Time::SetTimeScale(2.f);
  Board().OpenChest();
  HitBothBalloons();
  RunFrames(1);
  EXPECT_TRUE(Board().IsLevelOver());
  const int levelBefore = Storage().CurrentLevel();
  // With the frame before, just under two real seconds have passed since the chest opened. That is
  // nearly four game seconds, and also well past the one-second wait of a round reset.
  RunSeconds(1.9);
  EXPECT_NE(Flow().GameState, BrindleSDKSlim::eGameState::Finished);
  EXPECT_FALSE(Flow().IsMergeMenu()) << "no round reset with the chest open";
  RunSeconds(0.2);
  EXPECT_EQ(Flow().GameState, BrindleSDKSlim::eGameState::Finished);
  EXPECT_EQ(Storage().CurrentLevel(), levelBefore + 1);
  // Long enough for a late round reset to show up after the win.
  RunSeconds(2.0);
  EXPECT_FALSE(Flow().IsMergeMenu());
}

}  // namespace
}  // namespace Popfall::Testing
