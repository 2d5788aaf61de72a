/*
 * Drags darts between the cells of the merge board with a virtual pointer and checks where they
 * end up, what level they have and which layout is stored. A press selects a dart, a move beyond a
 * threshold starts the drag, and the release then decides between merging, moving to an empty cell
 * and flying back. Pointer targets are world positions turned into screen points, so they hold
 * only as long as the camera stays still. Tweens and flights need frames to finish, which is why
 * the tests run extra ones before checking.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "game/Gameplay/Grid/DartDataStorage.h"
#include "game/Gameplay/Grid/TouchHandler.h"
#include "game/Storage/StorageManager.h"
#include "tests/support/ControlWorld.h"

namespace Popfall::Testing {
namespace {

// A fresh game: one level-1 dart in cell 0; tests place more darts where they need them.
class TouchBoard {
 public:
  TouchBoard() {
    m_World.Start();
    // Screen points are computed ahead of the frames that use them: hold the camera still.
    CameraManager::Instance().ResetCamera();
    // The lock comes after the reset, so the camera is held in its reset view.
    CameraManager::Instance().SetCameraLock(true);
  }

  // Returns what AddDart gave, which the caller should check for null. Game time moves on by 30
  // frames with each call.
  DartController* Place(int i_Level, std::size_t i_Cell) {
    DartController* dart = m_World.Board().AddDart(i_Level, &m_World.Cell(i_Cell));
    m_World.RunFrames(30);  // the pop-in scale tween
    return dart;
  }
  Engine::Vector3 CellPoint(std::size_t i_Cell) { return m_World.Cell(i_Cell).GetTransform().Position(); }

  ControlWorld m_World;
};

// Fixture for tests that need one board. Tests that loop over cases create a TouchBoard per case
// instead, so that no case sees the darts of the one before.
class TouchHandlerTest : public ::testing::Test, public TouchBoard {
 protected:
  void SetUp() override {
    ASSERT_NE(Level::Current(), nullptr);
    ASSERT_NE(m_World.DartIn(0), nullptr);
  }
};

// The dragged dart starts in cell 1 and is dropped on cell 2; the initial dart in cell 0 takes no
// part. Two darts of level 3 become one of level 4, whereas two of level 5 stay apart although
// their levels match, because 5 is the highest level.
TEST(TouchHandlerDropTest, DropDecidesBetweenMergeFlyBackAndMove) {
  struct Case {
    const char* name;
    int dragged;
    int target;  // 0: the target cell is empty
    bool merges;
    bool moves;
  };
  const Case cases[] = {
      {"same level merges", 3, 3, true, false},
      {"other level flies back", 3, 2, false, false},
      {"top level does not merge", 5, 5, false, false},
      {"empty cell takes the dart", 2, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TouchBoard board;
    ControlWorld& world = board.m_World;
    DartController* dragged = board.Place(c.dragged, 1);
    DartController* target = c.target ? board.Place(c.target, 2) : nullptr;
    ASSERT_NE(dragged, nullptr);
    const std::size_t dartsBefore = world.Board().Darts().size();
    // Replaces the layout stored during the setup, so that a layout read after the drag can only
    // come from the drop.
    StorageManager::Instance().StoreDartData("");

    world.DragWorld(board.CellPoint(1), board.CellPoint(2));
    world.RunFrames(90);  // merge animation or flight back

    if (c.merges) {
      // The merge uses up one of the two darts: cell 1 is left empty and cell 2 holds the result,
      // one level higher.
      EXPECT_EQ(world.Board().Darts().size(), dartsBefore - 1);
      ASSERT_NE(world.DartIn(2), nullptr);
      EXPECT_EQ(world.DartIn(2)->Level(), c.target + 1);
      EXPECT_EQ(world.DartIn(1), nullptr);
    } else if (c.moves) {
      // A move keeps the same dart object and only changes its cell.
      EXPECT_EQ(world.DartIn(2), dragged);
      EXPECT_FALSE(world.Cell(1).IsOccupied());
      EXPECT_NEAR(glm::distance(dragged->GetTransform().Position(), board.CellPoint(2)), 0.f, 1e-3f);
      const auto saved = DartDataStorage::LoadDartData();
      ASSERT_TRUE(saved.has_value());
      EXPECT_EQ(saved->MergeRows.at(0).MergeCells.at(2).Level, c.dragged);
      // A level of -1 marks an empty cell in the stored layout.
      EXPECT_EQ(saved->MergeRows.at(0).MergeCells.at(1).Level, -1);
    } else {
      EXPECT_EQ(world.DartIn(1), dragged);
      EXPECT_EQ(world.DartIn(2), target);
      EXPECT_NEAR(glm::distance(dragged->GetTransform().Position(), board.CellPoint(1)), 0.f, 1e-3f);
      EXPECT_EQ(dragged->Level(), c.dragged);
      EXPECT_EQ(StorageManager::Instance().StoredDartData(), "");
    }
    // Whatever the drop did, the handler must let go of the dart, or the next press would start
    // with an old selection.
    EXPECT_EQ(TouchHandler::Instance().SelectedDart(), nullptr);
  }
}

TEST(TouchHandlerDropTest, AReleaseBeforeTheDragThresholdLeavesTheDartWhereItWas) {
  // The finger goes down nearer the dart of cell 1 and lifts just past the middle towards cell 2,
  // a move below the threshold that puts cell 2 under the finger.
  for (const int neighbour : {0, 1}) {
    SCOPED_TRACE(neighbour ? "a dart of the same level beside it" : "an empty cell beside it");
    TouchBoard board;
    ControlWorld& world = board.m_World;
    DartController* dart = board.Place(1, 1);
    // The loop value doubles as the neighbour's level, and 0 means no dart. With 1 both darts have
    // the same level, so a release wrongly taken for a drop would merge them.
    DartController* other = neighbour ? board.Place(neighbour, 2) : nullptr;
    const std::string layout = StorageManager::Instance().StoredDartData();
    const Engine::Vector3 middle = (board.CellPoint(1) + board.CellPoint(2)) * 0.5f;
    // The finger travels from 0.1 before the middle to 0.1 beyond it, a move of 0.2 units in all.
    const Engine::Vector3 step{0.1f, 0.f, 0.f};

    world.Pointer().Press(ControlWorld::ScreenOf(middle - step));
    world.Pointer().Wait(2);
    world.Pointer().MoveTo(ControlWorld::ScreenOf(middle + step));
    world.Pointer().Wait(4);
    world.Pointer().Release();
    world.RunFrames(90);

    EXPECT_EQ(world.DartIn(1), dart);
    EXPECT_EQ(world.DartIn(2), other);
    EXPECT_EQ(dart->Level(), 1);
    EXPECT_NEAR(glm::distance(dart->GetTransform().Position(), board.CellPoint(1)), 0.f, 1e-3f);
    EXPECT_EQ(StorageManager::Instance().StoredDartData(), layout);
  }
}

TEST(TouchHandlerDropTest, ADropAwayFromEveryCellFliesTheDartHomeAtTwentyUnitsASecond) {
  TouchBoard board;
  ControlWorld& world = board.m_World;
  DartController* dart = world.DartIn(0);
  const Engine::Vector3 home = board.CellPoint(0);
  const Engine::Vector3 away = home + Engine::Vector3{0.f, -6.f, 0.f};
  const std::string layout = StorageManager::Instance().StoredDartData();
  world.Pointer().Press(ControlWorld::ScreenOf(home));
  world.Pointer().Wait(2);
  // Moves in eight steps of 0.75 units, so the pointer travels to the far point instead of jumping
  // there.
  for (int i = 1; i <= 8; ++i)
    world.Pointer().MoveTo(ControlWorld::ScreenOf(home + (away - home) * (static_cast<float>(i) / 8.f)));
  world.Pointer().Wait(30);  // the dart catches up with the finger
  world.RunFrames(40);
  ASSERT_EQ(TouchHandler::Instance().SelectedCell(), nullptr) << "no cell under the finger";
  // Measured from where the dart really is, since the flight time depends on that and not on the
  // finger's position.
  const float distance = glm::distance(dart->GetTransform().Position(), home);
  ASSERT_GT(distance, 4.f);

  world.Pointer().Release();
  world.RunFrames(2);
  EXPECT_EQ(TouchHandler::Instance().SelectedDart(), nullptr);
  // A distance of 5 units would take 0.25 s. The first check comes a little before the arrival and
  // the second, 0.15 s later, after it. The two frames already run since the release use up part
  // of the 0.1 s margin.
  world.Game().RunSeconds(distance / 20.f - 0.1f);
  EXPECT_GT(glm::distance(dart->GetTransform().Position(), home), 0.05f) << "still on its way";
  world.Game().RunSeconds(0.15);
  EXPECT_NEAR(glm::distance(dart->GetTransform().Position(), home), 0.f, 1e-3f);
  EXPECT_EQ(world.DartIn(0), dart);
  EXPECT_EQ(StorageManager::Instance().StoredDartData(), layout);
}

TEST_F(TouchHandlerTest, AMoveBelowTheThresholdLeavesTheDartInPlace) {
  DartController* dart = m_World.DartIn(0);
  const Engine::Vector3 start = dart->GetTransform().Position();
  m_World.Pointer().Press(ControlWorld::ScreenOf(start));
  m_World.Pointer().Wait(2);
  m_World.Pointer().MoveTo(ControlWorld::ScreenOf(start + Engine::Vector3(0.2f, 0.f, 0.f)));
  m_World.RunFrames(10);
  EXPECT_EQ(TouchHandler::Instance().SelectedDart(), dart);
  EXPECT_FALSE(TouchHandler::Instance().IsDartDragStarted());
  // The dart is selected but must not have moved at all, hence the exact comparison.
  EXPECT_EQ(dart->GetTransform().Position(), start);

  // One unit from the press is beyond the threshold, so the same press now turns into a drag and
  // the dart follows.
  m_World.Pointer().MoveTo(ControlWorld::ScreenOf(start + Engine::Vector3(1.f, 0.f, 0.f)));
  m_World.RunFrames(5);
  EXPECT_TRUE(TouchHandler::Instance().IsDartDragStarted());
  EXPECT_GT(dart->GetTransform().Position().x, start.x + 0.5f);
  m_World.Pointer().Release();
  m_World.RunFrames(30);
}

// All three darts start at level 1, so their levels alone would allow the drop in cell 0's case;
// the merge in progress has to prevent it.
TEST_F(TouchHandlerTest, AMergingDartIsNeitherPickedNorADropTarget) {
  DartController* a = Place(1, 1);
  DartController* b = Place(1, 2);
  ASSERT_TRUE(a->MergeWith(b));
  m_World.RunFrames(2);
  // The drag only tests something while the merge is still running, so this is checked first.
  ASSERT_TRUE(b->IsPerformingMerge());
  // Dropping the untouched dart of cell 0 onto the merging pair flies it back.
  m_World.DragWorld(CellPoint(0), CellPoint(2));
  m_World.RunFrames(90);
  ASSERT_NE(m_World.DartIn(2), nullptr);
  // Level 2 comes from the first merge alone, and the dropped dart is back in cell 0 with its
  // level unchanged.
  EXPECT_EQ(m_World.DartIn(2)->Level(), 2);
  ASSERT_NE(m_World.DartIn(0), nullptr);
  EXPECT_EQ(m_World.DartIn(0)->Level(), 1);
}

}  // namespace
}  // namespace Popfall::Testing
