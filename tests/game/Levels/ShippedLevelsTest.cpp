/*
 * Checks the shipped levels twice, first as data and then as boards built by the running game. The
 * data tests load the levels named in the configuration, in play order, and look at difficulty,
 * chest placement, wall gaps and the kinds of objects used. The wall checks turn walls into
 * blocked x-ranges at one height and then into the free ranges between them. The play tests store
 * a level number, reset the game and compare the resulting board with its file. Level numbers
 * start at 1, while the list of names is indexed from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Data/Assets.h"
#include "engine/Math/Random.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/PhysicsWorld.h"
#include "game/Assembly/GameConfiguration.h"
#include "game/Config/GameConfig.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Grid/MergeGrid.h"
#include "game/Gameplay/Targets/Balloon.h"
#include "game/Gameplay/Targets/Chest.h"
#include "game/Levels/HeartBalloons.h"
#include "game/Levels/LevelBuilder.h"
#include "game/Levels/LevelLibrary.h"
#include "game/Storage/StorageManager.h"
#include "tests/support/GameTestWorld.h"

namespace Popfall {
namespace {

// The column is centred on x 0, so it reaches from -5 to 5.
constexpr float k_ColumnHalfWidth = 5.f;
constexpr float k_ChestHalfWidth = 1.2f;
// Room a falling dart needs to get past a wall.
constexpr float k_MinimumPassage = 2.5f;

// The shipped levels in the order the game plays them.
std::vector<const LevelFile*> ShippedLevels() {
  // The asset root is set before the two loads that follow. They are checked with EXPECT because a
  // fatal assertion cannot be used in a function that returns a value; a failed load is reported
  // and the function carries on.
  Engine::Assets::SetRoot(std::filesystem::path(POPFALL_SOURCE_DIR) / "assets");
  std::string error;
  EXPECT_TRUE(LoadGameConfiguration(error)) << error;
  LevelLibrary& library = LevelLibrary::Instance();
  EXPECT_TRUE(library.Load(error)) << error;
  std::vector<const LevelFile*> levels;
  // The result of Find is kept even when it is null, so the list has one entry per configured name
  // and a missing file can be reported by the first test.
  for (const std::string& name : GameConfig::Instance().Levels.Levels) levels.push_back(library.Find(name));
  return levels;
}

// Difficulty as three separate numbers. They are compared one by one, so more balloons cannot make
// up for less health or a shallower chest.
struct Measures {
  std::size_t balloons = 0;
  int totalHealth = 0;
  float depth = 0.f;
};

Measures Measure(const LevelFile& i_Level) {
  Measures m;
  m.balloons = i_Level.Balloons.size();
  for (const LevelBalloon& balloon : i_Level.Balloons) m.totalHealth += balloon.Health;
  // Depth grows as the chest goes down: a chest at y -40 has depth 40.
  m.depth = -i_Level.Chest.y;
  return m;
}

TEST(ShippedLevels, AtLeastTwentyFourLevelsAllWithFiles) {
  const std::vector<const LevelFile*> levels = ShippedLevels();
  EXPECT_GE(levels.size(), 24u);
  for (const LevelFile* level : levels) EXPECT_NE(level, nullptr);
}

TEST(ShippedLevels, EachLevelIsHarderThanTheOneBefore) {
  const std::vector<const LevelFile*> levels = ShippedLevels();
  ASSERT_GE(levels.size(), 2u);
  // Neighbouring levels may tie in a measure but none may drop. The strict comparison of first and
  // last after the loop keeps a series that never gets harder from passing.
  for (std::size_t i = 1; i < levels.size(); ++i) {
    const Measures before = Measure(*levels[i - 1]);
    const Measures now = Measure(*levels[i]);
    EXPECT_GE(now.balloons, before.balloons) << levels[i]->Name;
    EXPECT_GE(now.totalHealth, before.totalHealth) << levels[i]->Name;
    EXPECT_GE(now.depth, before.depth) << levels[i]->Name;
  }
  const Measures first = Measure(*levels.front());
  const Measures last = Measure(*levels.back());
  EXPECT_LT(first.balloons, last.balloons);
  EXPECT_LT(first.totalHealth, last.totalHealth);
  EXPECT_LT(first.depth, last.depth);
}

TEST(ShippedLevels, TheChestIsAtTheBottomInsideThePlayAreaAndInCameraReach) {
  for (const LevelFile* level : ShippedLevels()) {
    const float chest = level->Chest.y;
    for (const LevelBalloon& balloon : level->Balloons) EXPECT_GT(balloon.Position.y, chest) << level->Name;
    for (const Engine::Vector3& bomb : level->Bombs) EXPECT_GT(bomb.y, chest) << level->Name;
    for (const LevelPowerUp& powerUp : level->PowerUps) EXPECT_GT(powerUp.Position.y, chest) << level->Name;
    for (const LevelBox& wall : level->Walls) EXPECT_GT(wall.Center.y, chest) << level->Name;
    const LevelBox& area = level->PlayArea;
    // Size is the full extent, so half of it below the centre is the bottom edge: centre -20 with
    // height 60 puts the edge at -50.
    EXPECT_GT(chest, area.Center.y - 0.5f * area.Size.y) << level->Name;
    // With a half width of 1.2 in a column of half width 5, the chest's centre may be at most 3.8
    // from the middle.
    EXPECT_LE(std::abs(level->Chest.x) + k_ChestHalfWidth, k_ColumnHalfWidth) << level->Name;
    // The camera may go low enough to show the chest, but not far below it.
    EXPECT_GE(level->CameraMinimumHeight, chest) << level->Name;
    EXPECT_LE(level->CameraMinimumHeight, chest + 10.f) << level->Name;
    EXPECT_GE(area.Size.y, 60.f) << level->Name;
    EXPECT_LE(area.Size.y, 260.f) << level->Name;
  }
}

// The x-ranges (axis-aligned, so on the safe side) that walls block at height i_Y.
std::vector<std::pair<float, float>> Blocked(const LevelFile& i_Level, float i_Y) {
  std::vector<std::pair<float, float>> spans;
  for (const LevelBox& wall : i_Level.Walls) {
    const float angle = glm::radians(wall.Angle);
    // Half extents of the box that encloses the rotated wall. A wall of 4 by 1 turned by 90
    // degrees gets 0.5 across and 2 in height. At slanted angles the enclosing box is larger than
    // the wall, so gaps come out too small rather than too wide.
    const float halfX =
        0.5f * (wall.Size.x * std::abs(std::cos(angle)) + wall.Size.y * std::abs(std::sin(angle)));
    const float halfY =
        0.5f * (wall.Size.x * std::abs(std::sin(angle)) + wall.Size.y * std::abs(std::cos(angle)));
    // The comparison includes the edge, so a height that just touches a wall counts as blocked.
    if (std::abs(i_Y - wall.Center.y) <= halfY)
      spans.emplace_back(wall.Center.x - halfX, wall.Center.x + halfX);
  }
  // Free sweeps once from left to right and depends on the spans being ordered by their left end.
  std::sort(spans.begin(), spans.end());
  return spans;
}

// The free x-ranges across the column at height i_Y.
std::vector<std::pair<float, float>> Free(const LevelFile& i_Level, float i_Y) {
  std::vector<std::pair<float, float>> free;
  // The right end of everything covered so far; a gap exists only where the next span starts
  // beyond it.
  float from = -k_ColumnHalfWidth;
  for (const auto& [left, right] : Blocked(i_Level, i_Y)) {
    if (left > from) free.emplace_back(from, left);
    // A span may lie inside an earlier one, so the end must not move back. With spans -5 to -1 and
    // -3 to -2 it stays at -1, and the free range is -1 to 5.
    from = std::max(from, right);
  }
  if (from < k_ColumnHalfWidth) free.emplace_back(from, k_ColumnHalfWidth);
  return free;
}

TEST(ShippedLevels, WallsNeverSealTheColumnAndTheChestIsReachable) {
  for (const LevelFile* level : ShippedLevels()) {
    for (const LevelBox& wall : level->Walls) {
      // Each wall is probed at its centre and slightly above and below. Free takes in all walls of
      // the level at that height, so two walls side by side are judged by the gap they leave
      // together.
      for (float y : {wall.Center.y - 0.4f, wall.Center.y, wall.Center.y + 0.4f}) {
        float widest = 0.f;
        for (const auto& [left, right] : Free(*level, y)) widest = std::max(widest, right - left);
        EXPECT_GE(widest, k_MinimumPassage) << level->Name << " at y " << y;
      }
    }
    // Straight above the chest, nothing blocks its width.
    const float chestLeft = level->Chest.x - k_ChestHalfWidth;
    const float chestRight = level->Chest.x + k_ChestHalfWidth;
    for (const LevelBox& wall : level->Walls) {
      // A wall may end exactly at the chest's edge; only one that reaches into its width fails.
      for (const auto& [left, right] : Blocked(*level, wall.Center.y))
        EXPECT_TRUE(right <= chestLeft || left >= chestRight)
            << level->Name << " wall at y " << wall.Center.y;
    }
  }
}

TEST(ShippedLevels, BombsAndEveryPowerUpKindAppear) {
  std::set<ePowerUpKind> kinds;
  std::size_t bombs = 0;
  std::size_t hearts = 0;
  for (const LevelFile* level : ShippedLevels()) {
    bombs += level->Bombs.size();
    for (const LevelPowerUp& powerUp : level->PowerUps) kinds.insert(powerUp.Kind);
    for (const LevelBalloon& balloon : level->Balloons) hearts += balloon.Heart ? 1 : 0;
  }
  EXPECT_GT(bombs, 0u);
  EXPECT_GT(hearts, 0u);
  // The sets must be equal, so a kind outside these four fails the test just as a missing one
  // does.
  EXPECT_EQ(kinds, (std::set<ePowerUpKind>{ePowerUpKind::AddDart, ePowerUpKind::ExtraCurrency,
                                           ePowerUpKind::FireDarts, ePowerUpKind::RandomReward}));
}

// The whole game with physics, playing each shipped level in turn.
class ShippedLevelsInPlay : public ::testing::Test {
 protected:
  // The game is created without starting, so that physics is in the world and the random seed is
  // fixed before StartGame runs.
  ShippedLevelsInPlay() : m_Game(Testing::TestWorldOptions{.developmentBuild = false, .start = false}) {
    m_Game.World().AddSystem(std::make_unique<Engine::PhysicsWorld>());
    Engine::Random::Seed(77);
    m_Game.StartGame();
    m_Game.RunFrames(1);
  }

  // Switches to the given level, counted from 1. The level number has to be stored before
  // ResetGame, which then sets up the board for it. Callers fetch the level anew after each
  // switch.
  Level& Play(int i_LevelNumber) {
    StorageManager::Instance().SetCurrentLevel(i_LevelNumber);
    GameManager::Instance().ResetGame();
    m_Game.RunFrames(1);
    Level* level = Level::Current();
    EXPECT_NE(level, nullptr);
    return *level;
  }

  Testing::TestWorld m_Game;
};

TEST_F(ShippedLevelsInPlay, EveryLevelBuildsItsBoardFromItsFile) {
  ASSERT_TRUE(m_Game.ConfigLoaded()) << m_Game.ConfigError();
  const std::vector<std::string>& names = GameConfig::Instance().Levels.Levels;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const LevelFile* file = LevelLibrary::Instance().Find(names[i]);
    ASSERT_NE(file, nullptr) << names[i];
    Level& level = Play(static_cast<int>(i) + 1);
    // Fatal, because the counts below would mean nothing against the file of another level.
    ASSERT_EQ(level.GetName(), file->Name);
    EXPECT_EQ(level.Balloons().size(), file->Balloons.size()) << file->Name;
    EXPECT_EQ(level.Bombs().size(), file->Bombs.size()) << file->Name;
    EXPECT_EQ(level.PowerUps().size(), file->PowerUps.size()) << file->Name;
    EXPECT_FLOAT_EQ(level.CameraMinimumHeight(), file->CameraMinimumHeight) << file->Name;
    ASSERT_NE(level.LevelArea(), nullptr) << file->Name;
    EXPECT_TRUE(level.LevelArea()->IsTrigger());
    EXPECT_EQ(level.LevelArea()->GetSize(), file->PlayArea.Size) << file->Name;
    ASSERT_NE(level.MergeGrid(), nullptr) << file->Name;
    EXPECT_FALSE(level.Darts().empty()) << file->Name;  // the merge phase is open with the darts in place

    Engine::GameObject& object = level.GetGameObject();
    EXPECT_NE(object.GetComponentInChildren<Chest>(true), nullptr) << file->Name;
    std::size_t borders = 0;
    // Borders are told from other box colliders below the level by their tag.
    for (Engine::BoxCollider* box : object.GetComponentsInChildren<Engine::BoxCollider>(true))
      borders += box->GetGameObject().GetTag() == LevelBuilder::k_BorderTag ? 1 : 0;
    EXPECT_EQ(borders, file->Borders.size()) << file->Name;
    EXPECT_GE(borders, 2u) << file->Name;
  }
}

TEST_F(ShippedLevelsInPlay, HeartBalloonsShowTheHeartModelAndOthersTheRegularOne) {
  // Level 2 has a heart; level 1 has none and reuses pooled balloons afterwards.
  for (int number : {2, 1, 2}) {
    Level& level = Play(number);
    const LevelFile& file = *LevelLibrary::Instance().Find(level.GetName());
    std::size_t heartsInFile = 0;
    for (const LevelBalloon& balloon : file.Balloons) heartsInFile += balloon.Heart ? 1 : 0;
    std::size_t heartsShown = 0;
    for (const Engine::Ref<Balloon>& balloon : level.Balloons()) {
      const auto heart = balloon->BalloonModels.find(eObstacles::HeartBalloon);
      const auto regular = balloon->BalloonModels.find(eObstacles::RegularBalloon);
      // Both models must be present before either iterator is followed below.
      ASSERT_TRUE(heart != balloon->BalloonModels.end() && regular != balloon->BalloonModels.end());
      const bool isHeart = heart->second->ActiveSelf();
      // Exactly one of the two models may be active, so a pooled balloon that kept its old model
      // next to the new one fails here.
      EXPECT_NE(isHeart, regular->second->ActiveSelf());
      heartsShown += isHeart ? 1 : 0;
    }
    EXPECT_EQ(heartsShown, heartsInFile) << file.Name;
    // Without this, a level 2 that had lost its hearts would pass by matching 0 with 0.
    if (number == 2) {
      EXPECT_GT(heartsShown, 0u);
    }
  }
}

}  // namespace
}  // namespace Popfall
