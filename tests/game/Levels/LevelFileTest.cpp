/*
 * Feeds level descriptions to the level parser and to the library that loads a whole folder of
 * them, and checks both the values read and the error texts. Most tests start from one small valid
 * level and change a single part, so a failure can be traced to that part. The library tests write
 * real files below a temporary assets root and replace the configured level names. Both are global
 * state, which the fixture puts back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Data/Assets.h"
#include "engine/Data/Json.h"
#include "game/Config/GameConfig.h"
#include "game/Levels/LevelFile.h"
#include "game/Levels/LevelLibrary.h"
#include "tests/support/TempDir.h"

namespace Popfall {
namespace {

using Engine::Json;

// Returns a new valid level on each call, so callers are free to change it. The border has no
// angle and the first balloon no heart flag, which lets the tests see the defaults; the second
// balloon has the highest health allowed.
Json SmallLevel() {
  return Json::parse(R"({
    "Name": "Level 1",
    "PlayArea": {"Center": [0, -10, 0], "Size": [12, 60, 4]},
    "CameraMinimumHeight": -20,
    "Walls": [{"Center": [-4, -5, 0], "Size": [2, 0.5, 1], "Angle": -40}],
    "Borders": [{"Center": [-5.25, -10, 0], "Size": [0.5, 60, 1]}],
    "Balloons": [{"Position": [0, 0, 0], "Health": 3}, {"Position": [1.8, 0, 0], "Health": 11, "Heart": true}],
    "Bombs": [{"Position": [0, -4, 0]}],
    "PowerUps": [{"Position": [1, -8, 0], "Kind": "FireDarts"}],
    "Chest": {"Position": [0, -26, 0]}
  })");
}

TEST(LevelFile, ReadsEveryPartOfALevel) {
  std::string error;
  const std::optional<LevelFile> level = LevelFile::Parse(SmallLevel(), "levels/small.json", error);
  ASSERT_TRUE(level) << error;
  EXPECT_EQ(level->Name, "Level 1");
  EXPECT_EQ(level->PlayArea.Size, Engine::Vector3(12.f, 60.f, 4.f));
  EXPECT_FLOAT_EQ(level->CameraMinimumHeight, -20.f);
  ASSERT_EQ(level->Walls.size(), 1u);
  EXPECT_FLOAT_EQ(level->Walls[0].Angle, -40.f);
  ASSERT_EQ(level->Borders.size(), 1u);
  // An angle that is left out reads as zero, just as a missing heart flag reads as false below.
  EXPECT_FLOAT_EQ(level->Borders[0].Angle, 0.f);
  ASSERT_EQ(level->Balloons.size(), 2u);
  EXPECT_EQ(level->Balloons[1].Health, 11);
  EXPECT_FALSE(level->Balloons[0].Heart);
  EXPECT_TRUE(level->Balloons[1].Heart);
  ASSERT_EQ(level->Bombs.size(), 1u);
  EXPECT_EQ(level->Bombs[0], Engine::Vector3(0.f, -4.f, 0.f));
  ASSERT_EQ(level->PowerUps.size(), 1u);
  EXPECT_EQ(level->PowerUps[0].Kind, ePowerUpKind::FireDarts);
  EXPECT_EQ(level->Chest, Engine::Vector3(0.f, -26.f, 0.f));
}

TEST(LevelFile, OptionalListsMayBeLeftOut) {
  Json json = SmallLevel();
  // Balloons are not in this list because a level without them is refused.
  for (const char* field : {"Walls", "Borders", "Bombs", "PowerUps"}) json.erase(field);
  std::string error;
  const std::optional<LevelFile> level = LevelFile::Parse(json, "levels/small.json", error);
  ASSERT_TRUE(level) << error;
  EXPECT_TRUE(level->Walls.empty() && level->Borders.empty() && level->Bombs.empty() &&
              level->PowerUps.empty());
}

// Each case damages one part of a valid level and gives the text that the message must contain.
// That text may be just the start of a longer message, so wording after it can change without
// touching the table.
TEST(LevelFile, ABrokenFileNamesTheFileAndTheField) {
  struct Case {
    std::function<void(Json&)> breakIt;
    std::string field;
  };
  const std::vector<Case> cases{
      {[](Json& j) { j.erase("Name"); }, "'Name' is missing"},
      {[](Json& j) { j["Name"] = ""; }, "'Name' must not be empty"},
      {[](Json& j) { j["PlayArea"] = 3; }, "'PlayArea' must be an object"},
      {[](Json& j) { j["PlayArea"].erase("Center"); }, "'PlayArea.Center' is missing"},
      {[](Json& j) {
         // One component that is not positive is enough to refuse the whole size.
         j["PlayArea"]["Size"] = Json::array({12, 0, 4});
       },
       "'PlayArea.Size' must be positive"},
      {[](Json& j) { j["CameraMinimumHeight"] = "low"; }, "'CameraMinimumHeight' must be a number"},
      {[](Json& j) { j["CameraMinimumHeight"] = 1e39; },
       "'CameraMinimumHeight' must be a number within the float range"},
      {[](Json& j) {
         // Valid as a double but too large for a float, like the 1e39 above; inside a vector it is
         // reported as a bad vector.
         j["PlayArea"]["Size"] = Json::array({1e300, 1, 1});
       },
       "'PlayArea.Size' must be a vector"},
      {[](Json& j) { j["Walls"][0]["Angle"] = "steep"; }, "'Walls[0].Angle' must be a number"},
      {[](Json& j) { j["Borders"] = Json::object(); }, "'Borders' must be a list"},
      // Walls flatter than darts slide off, whichever way the box is turned or drawn.
      {[](Json& j) { j["Walls"][0]["Angle"] = -20; }, "'Walls[0]' slopes at 20.0 degrees from horizontal"},
      {[](Json& j) { j["Walls"][0]["Angle"] = 165; }, "'Walls[0]' slopes at 15.0 degrees"},
      {[](Json& j) { j["Walls"][0].erase("Angle"); }, "'Walls[0]' slopes at 0.0 degrees"},
      {[](Json& j) {
         // This box is taller than wide, so its long side stands at 90 degrees. Turned by 70 it
         // lies at 160, which is 20 degrees from horizontal.
         j["Walls"][0]["Size"] = Json::array({0.5, 3, 1});
         j["Walls"][0]["Angle"] = 70;
       },
       "'Walls[0]' slopes at 20.0 degrees"},
      {[](Json& j) {
         // A square has no long side to go by: turned by 80 degrees, its other pair of sides lies
         // at 170, 10 degrees from horizontal. The first wall is valid, so the index in the
         // message must be 1.
         j["Walls"].push_back({{"Center", {2, -9, 0}}, {"Size", {2, 2, 1}}, {"Angle", 80}});
       },
       "'Walls[1]' slopes at 10.0 degrees"},
      {[](Json& j) { j.erase("Balloons"); }, "'Balloons' is missing"},
      {[](Json& j) { j["Balloons"][1] = 5; }, "'Balloons[1]' must be an object"},
      {[](Json& j) { j["Balloons"][1]["Health"] = 12; },
       "'Balloons[1].Health' must be a whole number from 1 to 11"},
      {[](Json& j) { j["Balloons"][0]["Health"] = 0; },
       "'Balloons[0].Health' must be a whole number from 1 to 11"},
      {[](Json& j) { j["Balloons"][0]["Health"] = 2.5; }, "'Balloons[0].Health' must be a 32-bit integer"},
      {[](Json& j) { j["Balloons"][0]["Position"] = Json::array({1}); },
       "'Balloons[0].Position' must be a vector"},
      {[](Json& j) { j["Bombs"][0].erase("Position"); }, "'Bombs[0].Position' is missing"},
      {[](Json& j) { j["PowerUps"][0]["Kind"] = "Magnet"; }, "'PowerUps[0].Kind' must be AddDart"},
      {[](Json& j) { j.erase("Chest"); }, "'Chest' is missing"},
      {[](Json& j) { j["Chest"] = Json::object(); }, "'Chest.Position' is missing"},
  };
  for (const Case& c : cases) {
    Json json = SmallLevel();
    c.breakIt(json);
    std::string error;
    EXPECT_FALSE(LevelFile::Parse(json, "levels/broken.json", error)) << c.field;
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with the file.
    EXPECT_EQ(error.rfind("levels/broken.json: field ", 0), 0u) << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
  }
}

// The smallest slope itself is accepted. An angle of -145 is the same line as 35 degrees, and a
// square turned by 45 has both pairs of sides equally steep.
TEST(LevelFile, WallsAtTheSlopeRuleOrSteeperAndUprightPostsPass) {
  struct Case {
    Json size;
    float angle;
  };
  const std::vector<Case> cases{
      {Json::array({2, 0.5, 1}), LevelFile::k_MinWallSlope},
      {Json::array({2, 0.5, 1}), -145.f},
      {Json::array({0.5, 3, 1}), 0.f},  // an upright post: its top is narrower than a dart
      {Json::array({2, 2, 1}), 45.f},
  };
  for (const Case& c : cases) {
    Json json = SmallLevel();
    json["Walls"][0]["Size"] = c.size;
    json["Walls"][0]["Angle"] = c.angle;
    std::string error;
    EXPECT_TRUE(LevelFile::Parse(json, "levels/small.json", error)) << error;
  }
}

// A file that cannot be opened gives no level and an error that contains its path.
TEST(LevelFile, AFileThatDoesNotParseNamesTheFile) {
  std::string error;
  EXPECT_FALSE(LevelFile::Load("levels/no_such_level.json", error));
  EXPECT_NE(error.find("levels/no_such_level.json"), std::string::npos) << error;
}

// A throwaway assets root holding only a levels folder.
class LevelLibraryTest : public ::testing::Test {
 protected:
  // The shipped root is read in the initialiser list, before the body replaces it; the other way
  // round, the destructor would restore the temporary one.
  LevelLibraryTest() : m_Root(m_Temp.Path()), m_Shipped(Engine::Assets::Root()) {
    std::filesystem::create_directories(m_Root / "levels");
    Engine::Assets::SetRoot(m_Root);
    m_Names = GameConfig::Instance().Levels.Levels;
  }
  // Later tests in the same process use the same configuration and assets root, so both are
  // restored here, while the temporary directory member still exists.
  ~LevelLibraryTest() override {
    GameConfig::Instance().Levels.Levels = m_Names;
    Engine::Assets::SetRoot(m_Shipped);
  }

  // File name and level name are separate, so tests can let them differ or repeat. The stream is a
  // temporary that closes at the end of the statement, so the file is complete before it is
  // loaded.
  void Write(const std::string& i_File, const std::string& i_Name) {
    Json json = SmallLevel();
    json["Name"] = i_Name;
    std::ofstream(m_Root / "levels" / i_File) << json.dump();
  }

  // Members are initialised in the order they are declared, so this has to stay above the path
  // taken from it.
  Engine::Testing::TempDir m_Temp;  // before the root made from it
  std::filesystem::path m_Root;
  std::filesystem::path m_Shipped;
  std::vector<std::string> m_Names;
};

TEST_F(LevelLibraryTest, KeysLevelsByTheirNames) {
  Write("level_01.json", "First");
  Write("level_02.json", "Second");
  // The order is the reverse of the files' order, so a level can only be found by the name inside
  // its file.
  GameConfig::Instance().Levels.Levels = {"Second", "First"};
  LevelLibrary library;
  std::string error;
  ASSERT_TRUE(library.Load(error)) << error;
  ASSERT_NE(library.Find("Second"), nullptr);
  EXPECT_EQ(library.Find("Second")->Name, "Second");
  EXPECT_EQ(library.Find("Third"), nullptr);
  EXPECT_EQ(library.Levels().size(), 2u);
}

TEST_F(LevelLibraryTest, RefusesRepeatedNamesAndNamesWithoutAFile) {
  Write("level_01.json", "First");
  GameConfig::Instance().Levels.Levels = {"First", "Missing"};
  LevelLibrary library;
  std::string error;
  EXPECT_FALSE(library.Load(error));
  EXPECT_NE(error.find("config/GameConfig.json: field 'Levels.Levels' names \"Missing\""), std::string::npos)
      << error;
  // A refused load leaves the library unloaded, and the same object can be loaded again, as the
  // second half does.
  EXPECT_FALSE(library.IsLoaded());

  // Written only now, so that the first load had just the missing name to complain about. The
  // configured list is valid this time, which leaves the repeated name as the reason to refuse;
  // the message names both files.
  Write("level_02.json", "First");
  GameConfig::Instance().Levels.Levels = {"First"};
  EXPECT_FALSE(library.Load(error));
  EXPECT_NE(error.find("levels/level_02.json: field 'Name' repeats \"First\" of levels/level_01.json"),
            std::string::npos)
      << error;
}

TEST_F(LevelLibraryTest, AFileNestedTooDeepIsRefusedWithoutOverflowingTheStack) {
  // Parsing the member after a deep value used to copy that value one stack frame a level.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The deep value is followed by another member on purpose, so the parser has to carry on after
  // it. With 100000 levels against a limit of 100, the file must be refused with a normal error.
  std::ofstream(m_Root / "levels" / "level_01.json")
      << R"({"Name":"L","PlayArea":{"Center":)" << deep << R"(,"Size":[1,1,1]}})";
  std::string error;
  EXPECT_FALSE(LevelFile::Load("levels/level_01.json", error));
  EXPECT_EQ(error, "levels/level_01.json: nested more than 100 levels deep");
}

TEST_F(LevelLibraryTest, ABrokenFileFailsTheWholeLoad) {
  Write("level_01.json", "First");
  // The text stops after the key, so it is not valid JSON. The configured list does not name this
  // level, yet the file still counts, because the library reads the files in the folder and not
  // just the listed ones.
  std::ofstream(m_Root / "levels" / "level_02.json") << "{\"Name\": ";
  GameConfig::Instance().Levels.Levels = {"First"};
  LevelLibrary library;
  std::string error;
  EXPECT_FALSE(library.Load(error));
  EXPECT_EQ(error.rfind("levels/level_02.json", 0), 0u) << error;
  // The first file is valid, but none of its content may remain after a failed load.
  EXPECT_EQ(library.Find("First"), nullptr);
}

}  // namespace
}  // namespace Popfall
