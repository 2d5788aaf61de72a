/*
 * Checks how the configuration files are read: defaults for what is absent, overrides for what is
 * given, and errors that name the file and field. The fixture tests write small JSON files under a
 * temporary assets root, call LoadGameConfiguration and look at the shared configuration objects
 * or the error text. Those objects outlive a test, so the fixture loads the shipped files again at
 * the end. The last test starts a whole test world on the shipped configuration instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Data/Assets.h"
#include "game/Assembly/GameConfiguration.h"
#include "game/Config/GameConfig.h"
#include "game/Pools/PoolsConfig.h"
#include "sdk/Config/GameSettings.h"
#include "tests/support/GameTestWorld.h"

namespace Popfall {
namespace {

// Points the assets root at a scratch folder for one test and restores the shipped configuration.
class ConfigurationTest : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test processes that run at the same time out of each
  // other's files.
  void SetUp() override {
    m_Root = std::filesystem::temp_directory_path() / ("popfall-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_Root / "config");
    Engine::Assets::SetRoot(m_Root);
  }
  // The root must point back at the shipped assets before the reload; otherwise later tests in
  // this process would keep the values of this one.
  void TearDown() override {
    std::filesystem::remove_all(m_Root);
    Engine::Assets::SetRoot(std::filesystem::path(POPFALL_SOURCE_DIR) / "assets");
    std::string error;
    ASSERT_TRUE(LoadGameConfiguration(error)) << error;
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next load. The config folder must exist already, as a file stream does not create folders.
  void Write(const char* i_File, const std::string& i_Text) { std::ofstream(m_Root / i_File) << i_Text; }

  std::filesystem::path m_Root;
};

// The config folder is empty here, so each value below comes from the code and a missing file does
// not count as an error.
TEST_F(ConfigurationTest, MissingAssetsGiveTheStatedDefaults) {
  std::string error;
  ASSERT_TRUE(LoadGameConfiguration(error)) << error;
  const GamePlayVariablesEditor& gamePlay = GameConfig::Instance().GamePlay;
  EXPECT_EQ(gamePlay.DartBasePrice, 100);
  EXPECT_EQ(gamePlay.MergeGridHeightOffset, -10.f);
  EXPECT_EQ(gamePlay.RoundEndResetTime, 1.f);
  EXPECT_FALSE(gamePlay.LimitXVelocity.Enabled);
  EXPECT_EQ(GameConfig::Instance().Camera.ZoomPerspective.Limits, Engine::Vector2(25.f, 90.f));
  EXPECT_EQ(GameConfig::Instance().Input.Joystick.Radius, 120.f);
  EXPECT_TRUE(GameConfig::Instance().Levels.Levels.empty());
  EXPECT_EQ(BrindleSDKSlim::GameSettings::Instance().General.CultureName, "en-US");
  EXPECT_TRUE(PoolsConfig::Instance().Pools.empty());
  // Compares addresses: the base class must hand out this very object, not an equal one.
  EXPECT_EQ(&BrindleSDKSlim::GameConfigBase::Current(), &GameConfig::Instance());
  const BrindleSDKSlim::MenuVariablesEditor& menus = GameConfig::Instance().Menus;
  EXPECT_EQ(menus.ScreenFadeInDuration, 0.25f);
  EXPECT_EQ(menus.ExtendedButtonPunchScaleEaseIn, Engine::Ease::OutBack);
  EXPECT_EQ(menus.ExtendedButtonScaleAnimType, BrindleSDKSlim::eButtonScaleAnim::Punch);
  EXPECT_EQ(menus.GDPR.Text.AgreeConditionText, "By tapping \"Accept\" you agree to them");
}

TEST_F(ConfigurationTest, AFieldOfTheWrongTypeIsAnErrorNamingFileAndField) {
  Write("config/GameConfig.json", R"({"GamePlay": {"DartBasePrice": "cheap"}})");
  std::string error;
  EXPECT_FALSE(LoadGameConfiguration(error));
  EXPECT_NE(error.find("config/GameConfig.json"), std::string::npos) << error;
  EXPECT_NE(error.find("GamePlay.DartBasePrice"), std::string::npos) << error;
}

TEST_F(ConfigurationTest, ATextThatDoesNotParseIsAnErrorNamingTheFile) {
  // The text breaks off after the colon, so it is not valid JSON.
  Write("config/pools.json", "{\"Dart\": ");
  std::string error;
  EXPECT_FALSE(LoadGameConfiguration(error));
  EXPECT_NE(error.find("config/pools.json"), std::string::npos) << error;
}

// Sizes the game allocates for are bounded where they are read.
TEST_F(ConfigurationTest, ASizeBeyondItsLimitIsAnErrorNamingFileAndField) {
  // Covers both directions, too large and negative, and both files. Each row names the field as
  // the error should spell it.
  const struct {
    const char* file;
    const char* text;
    const char* field;
  } cases[] = {
      {"config/pools.json", R"({"Balloon": {"Template": "Balloon", "InitialQuantity": 1000000000}})",
       "Balloon.InitialQuantity"},
      {"config/pools.json", R"({"Dart": {"Template": "Dart", "InitialQuantity": -1}})",
       "Dart.InitialQuantity"},
      {"config/GameConfig.json", R"({"GamePlay": {"MaxPopulation": 1000000000}})", "GamePlay.MaxPopulation"},
      {"config/GameConfig.json", R"({"GamePlay": {"MinPopulationAtStart": 2000000000}})",
       "GamePlay.MinPopulationAtStart"},
  };
  for (const auto& c : cases) {
    // Empties the folder for each case; a bad pools.json left from an earlier row could otherwise
    // be the error reported for a GameConfig.json row.
    std::filesystem::remove_all(m_Root / "config");
    std::filesystem::create_directories(m_Root / "config");
    Write(c.file, c.text);
    std::string error;
    EXPECT_FALSE(LoadGameConfiguration(error)) << c.text;
    EXPECT_NE(error.find(c.file), std::string::npos) << error;
    // The quotes make the match exact, so a longer field path that merely contains this one does
    // not pass.
    EXPECT_NE(error.find(std::string("'") + c.field + "'"), std::string::npos) << error;
  }
  // The last row left a faulty GameConfig.json behind, which would make this load fail too. The
  // quantity of 10000 then shows that a large size is still accepted.
  std::filesystem::remove(m_Root / "config/GameConfig.json");
  Write("config/pools.json", R"({"Dart": {"Template": "Dart", "InitialQuantity": 10000}})");
  std::string error;
  EXPECT_TRUE(LoadGameConfiguration(error)) << error;
}

TEST_F(ConfigurationTest, ShippedValuesOverrideDefaultsAndAbsentFieldsKeepThem) {
  Write(
      "config/GameConfig.json",
      R"({"GamePlay": {"MaxPopulation": 6, "ObstacleDataDictionary": {"0": {"HealthAmount": 1}, "1": {"HealthAmount": 2}},
            "LimitYVelocity": {"Enabled": true, "Value": [15, -25]}},
            "HUD": {"IsUseCollectables": true, "CollectableData": {"Coin": {"InitialValue": 40}}},
            "Menus": {"ScreenFadeOutDuration": 0.3, "ShowNoThanksEase": "OutBack",
                      "ExtendedButtonScaleAnimType": "ScaleInOut", "GDPR": {"IsGDPRRequired": true}}})");
  std::string error;
  ASSERT_TRUE(LoadGameConfiguration(error)) << error;
  const GameConfig& config = GameConfig::Instance();
  EXPECT_EQ(config.GamePlay.MaxPopulation, 6);
  // Not in the file above, so the default must survive although its neighbours in GamePlay were
  // overridden.
  EXPECT_EQ(config.GamePlay.MaxDartLevel, 5);
  // The lookup counts from 1 while the dictionary keys count from 0: with keys 0 and 1, number 2
  // finds an entry and number 3 gives null.
  ASSERT_NE(config.GamePlay.GetObstacleData(2), nullptr);
  EXPECT_EQ(config.GamePlay.GetObstacleData(3), nullptr);
  // An enabled limit clamps between its smaller and larger end, in whatever order they came.
  EXPECT_EQ(config.GamePlay.LimitYVelocity.Clamp(-40.f), -25.f);
  // A value inside the range of -25 to 15 comes back unchanged.
  EXPECT_EQ(config.GamePlay.LimitYVelocity.Clamp(3.f), 3.f);
  EXPECT_EQ(config.GamePlay.LimitXVelocity.Clamp(99.f), 99.f);  // disabled
  EXPECT_EQ(config.HUD.FindCollectableData(BrindleSDKSlim::eCollectableType::Coin)->InitialValue, 40);
  EXPECT_EQ(config.Menus.ScreenFadeOutDuration, 0.3f);
  EXPECT_EQ(config.Menus.ShowNoThanksEase, Engine::Ease::OutBack);
  EXPECT_EQ(config.Menus.ExtendedButtonScaleAnimType, BrindleSDKSlim::eButtonScaleAnim::ScaleInOut);
  EXPECT_TRUE(config.Menus.GDPR.IsGDPRRequired);
  EXPECT_EQ(config.Menus.ScreenFadeInDuration, 0.25f);
}

TEST(ShippedConfiguration, LoadsWithoutErrorsAndNamesItsLevels) {
  Testing::TestWorld game;
  ASSERT_TRUE(game.ConfigLoaded()) << game.ConfigError();
  const GameConfig& config = GameConfig::Instance();
  ASSERT_FALSE(config.Levels.Levels.empty());
  // A level listed in the configuration must also exist as an object in the scene under the same
  // name.
  for (const std::string& name : config.Levels.Levels) EXPECT_NE(game.Scene().Find(name), nullptr) << name;
  // Asks for one number past the last entry; with 4 entries that would be 5, which must give null.
  EXPECT_EQ(
      config.GamePlay.GetObstacleData(static_cast<int>(config.GamePlay.ObstacleDataDictionary.size()) + 1),
      nullptr);
  EXPECT_TRUE(config.HUD.IsUseCollectables);
  EXPECT_FALSE(BrindleSDKSlim::GameSettings::Instance().Shortcuts.ShortcutsGroup_.empty());
  EXPECT_EQ(PoolsConfig::Instance().Pools.size(), 6u);
}

}  // namespace
}  // namespace Popfall
