// The rate-us popup in the game: shown by the level events at the configured levels, answered
// through the pointer, its answers reported to analytics.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Data/Json.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/GameFlow/GameManager.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Analytics/Clients/AnalyticsCallLog.h"
#include "sdk/Config/GameSettings.h"
#include "sdk/Menus/RateUs/RateUsPopUp.h"
#include "tests/game/Screens/ScreensWorld.h"

namespace Popfall::Testing {
namespace {

using BrindleSDKSlim::ePopupMode;
using BrindleSDKSlim::GameSettings;
using BrindleSDKSlim::RateUsPopUp;

// Compared as a whole with the opened address, so a change of the shipped store identifier has to
// be made here too.
constexpr const char* k_RateUsStorePage = "https://play.google.com/store/apps/details?id=com.brindle.popfall";

// Runs the game with its screens and drives it as play would: levels are loaded or completed
// through GameManager, and buttons are hit through the pointer. Each helper that acts runs three
// frames afterwards, so tests can check the popup right after the call.
class RateUsPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shipped settings: levels 6, 15 and 25, at level complete.
    m_World.Start();
    m_World.RunFrames(30);
  }

  // Looked up anew on each call, so a test can go on after restarting the world without holding a
  // popup from before.
  RateUsPopUp& Popup() { return *m_World.Game().Scene().FindObjectOfType<RateUsPopUp>(true); }

  // Plays level i_Level to its end as the board would end it.
  void CompleteLevel(int i_Level) {
    // The level number is stored first, since the popup decides by the level that has just been
    // completed.
    StorageManager::Instance().SetCurrentLevel(i_Level);
    GameManager& game = GameManager::Instance();
    game.StartGame();
    game.LevelCompleted();
    m_World.RunFrames(3);
  }
  // Only resets the game into the level and never completes it, which keeps the load event apart
  // from the completion event.
  void LoadLevel(int i_Level) {
    StorageManager::Instance().SetCurrentLevel(i_Level);
    GameManager::Instance().ResetGame();
    m_World.RunFrames(3);
  }

  void TapOn(const Engine::Button* i_Button) {
    ASSERT_NE(i_Button, nullptr);
    std::array<Engine::Vector2, 4> corners;
    i_Button->GetGameObject().GetComponent<Engine::RectTransform>()->ScreenCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their mean is the button's centre. The tap goes
    // through the pointer and not straight to the button, so a button that is not interactable
    // ignores it.
    m_World.Pointer().Tap((corners[0] + corners[2]) * 0.5f);
    m_World.RunFrames(3);
  }
  // The index starts at 0: index 2 is the third star and stands for a rating of 3.
  void TapStar(int i_Index) { TapOn(Popup().StarsButtons.at(i_Index).Get()); }

  std::vector<std::string> OpenedUrls() { return Engine::PlatformServices::Current()->OpenedUrls(); }

  // The GameAnalytics design paths of the rate-us answers and the store jump, in order (the service's
  // conversion lowers the store event and drops the identifier's dots).
  std::vector<std::string> RateUsReports() {
    std::vector<std::string> reports;
    std::ifstream file(m_World.Game().DataDir() / BrindleSDKSlim::AnalyticsCallLog::k_FileName);
    for (std::string text; std::getline(file, text);) {
      // The log holds one JSON value per line. A line that does not parse becomes an empty value
      // and is skipped by the object check below.
      const Engine::Json line = Engine::ParseJson(text).value_or(Engine::Json());
      if (!line.is_object() || line.value("call", "") != "design_event") continue;
      const std::string path = line["args"].value("path", "");
      // Finding the prefix at position 0 means the path starts with it; other design events are
      // left out.
      if (path.rfind("rate_us", 0) == 0 || path.rfind("openstoreurl", 0) == 0) reports.push_back(path);
    }
    return reports;
  }

  ScreensWorld m_World;
};

TEST_F(RateUsPopupTest, ShownOncePerConfiguredLevelAndAfterLaterAgainAtTheNext) {
  // Level 5 is added because its digit also occurs in 15, which the check further down relies on.
  GameSettings::Instance().RateUs.RateUsLevels = {5, 6, 15};
  CompleteLevel(1);
  EXPECT_FALSE(Popup().IsShown());
  CompleteLevel(6);
  ASSERT_TRUE(Popup().IsShown());
  EXPECT_EQ(Popup().ShowReason(), "level_6");
  TapOn(Popup().ButtonLater.Get());
  EXPECT_FALSE(Popup().IsShown());
  CompleteLevel(6);
  EXPECT_FALSE(Popup().IsShown()) << "level 6 had its popup";
  CompleteLevel(15);
  ASSERT_TRUE(Popup().IsShown());
  TapOn(Popup().ButtonLater.Get());
  // The list of levels already shown is now _6__15_. A search for a bare 5 would find it inside
  // 15; the underscores around each number prevent that.
  CompleteLevel(5);
  EXPECT_TRUE(Popup().IsShown()) << "_15_ does not stand for level 5";
  EXPECT_EQ(RateUsPopUp::RateUsLevelsBlackList(), "_6__15__5_");
  // Later uses up only the level it was given on, while the popup as such stays allowed.
  EXPECT_TRUE(RateUsPopUp::IsAllowedToShow());
}

TEST_F(RateUsPopupTest, NoAndYesEachEndEveryLaterShowAlsoAfterARestart) {
  for (const char* answer : {"No", "Yes"}) {
    SCOPED_TRACE(answer);
    // Both answers block the popup for good, so the second pass has to start from empty
    // preferences.
    m_World.Game().Prefs().DeleteAll();
    CompleteLevel(6);
    ASSERT_TRUE(Popup().IsShown());
    TapOn(std::string(answer) == "No" ? Popup().ButtonNo.Get() : Popup().ButtonYes.Get());
    EXPECT_FALSE(Popup().IsShown());
    // After the restart only the saved preferences can still carry the answer.
    m_World.Restart();
    m_World.RunFrames(30);
    // Level 15 is configured and has not had its popup yet, so nothing but the earlier answer can
    // keep it hidden.
    CompleteLevel(15);
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(m_World.Game().Prefs().GetInt(RateUsPopUp::k_AllowedKey), 0);
  }
}

TEST_F(RateUsPopupTest, TheTappedStarLightsThoseBeforeItAndOnlyFiveStarsOpenTheStorePage) {
  CompleteLevel(6);
  const RateUsPopUp& popup = Popup();
  EXPECT_EQ(popup.NumberOfStars(), 5) << "lit by default";
  TapStar(2);
  std::vector<std::string> sprites;
  for (const auto& star : popup.Stars) sprites.push_back(star->sprite);
  const std::string on = popup.SelectedSchema.StarOn;
  const std::string off = popup.SelectedSchema.StarOff;
  EXPECT_EQ(sprites, (std::vector<std::string>{on, on, on, off, off}));
  TapOn(popup.ButtonYes.Get());
  EXPECT_TRUE(OpenedUrls().empty());

  // The Yes above has blocked the popup, so the preferences are cleared before the second rating.
  m_World.Game().Prefs().DeleteAll();
  CompleteLevel(15);
  TapStar(1);
  // The last tap counts: index 1 followed by index 4 gives five stars.
  TapStar(4);
  TapOn(Popup().ButtonYes.Get());
  EXPECT_EQ(OpenedUrls(), (std::vector<std::string>{k_RateUsStorePage}));
  // The log covers both ratings, so the 3 from the first popup comes before the 5, and only the 5
  // is followed by a store jump.
  EXPECT_EQ(RateUsReports(), (std::vector<std::string>{"rate_us:rate_result:3", "rate_us:rate_result:5",
                                                       "openstoreurl:combrindlepopfall:none"}));
}

TEST_F(RateUsPopupTest, StarsLeftDarkKeepYesOffUntilAStarIsTapped) {
  Popup().StarsOnByDefault = false;
  // The stars were already lit when the popup came up, so they are darkened by hand to match the
  // new setting.
  for (const auto& star : Popup().Stars) star->sprite = Popup().SelectedSchema.StarOff;
  Popup().GetGameObject().SetActive(false);  // enabled again with the new setting
  Popup().GetGameObject().SetActive(true);
  CompleteLevel(6);
  EXPECT_FALSE(Popup().ButtonYes->IsInteractable());
  TapOn(Popup().ButtonYes.Get());
  EXPECT_TRUE(Popup().IsShown()) << "Yes takes no tap yet";
  TapStar(3);
  TapOn(Popup().ButtonYes.Get());
  EXPECT_FALSE(Popup().IsShown());
  EXPECT_EQ(RateUsReports(), (std::vector<std::string>{"rate_us:rate_result:4"}));
}

TEST_F(RateUsPopupTest, LaterAndNoReportNoStars) {
  GameSettings::Instance().RateUs.RateUsLevels = {6, 15};
  CompleteLevel(6);
  TapOn(Popup().ButtonLater.Get());
  CompleteLevel(15);
  // The fourth star is tapped and the answer is still reported as 0, so No drops the chosen
  // rating.
  TapStar(3);
  TapOn(Popup().ButtonNo.Get());
  EXPECT_EQ(RateUsReports(), (std::vector<std::string>{"rate_us:rate_result:0", "rate_us:rate_result:0"}));
}

// The store identifier goes into a link: an empty one or one that is not a package name opens nothing.
TEST_F(RateUsPopupTest, AStoreIdentifierThatIsNotAPackageNameOpensNothing) {
  // The stars are left at their default of five, the rating that would open the store, so only the
  // identifier can stop it.
  for (const char* id : {"", "com.brindle.popfall&referrer=x", "../../evil"}) {
    SCOPED_TRACE(id);
    GameSettings::Instance().General.GooglePlayId = id;
    m_World.Game().Prefs().DeleteAll();
    CompleteLevel(6);
    TapOn(Popup().ButtonYes.Get());
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_TRUE(OpenedUrls().empty());
  }
}

TEST_F(RateUsPopupTest, TheModeAndTheRemoteSwitchDecideWhetherALevelEventShowsIt) {
  GameSettings::Instance().RateUs.RateUsPopupMode = ePopupMode::LevelLoad;
  // Completing level 6 in this mode must not use the level up either, as loading it right
  // afterwards still has to show the popup.
  CompleteLevel(6);
  EXPECT_FALSE(Popup().IsShown()) << "completing does not show it in the level-load mode";
  LoadLevel(6);
  EXPECT_TRUE(Popup().IsShown());
  EXPECT_EQ(Popup().ShowReason(), "level_6");
  TapOn(Popup().ButtonLater.Get());

  m_World.Game().Prefs().SetInt("IsRateUsEnabled", 0);
  // Level 15 has not been shown and Later left the popup allowed, so only the switch explains its
  // absence.
  LoadLevel(15);
  EXPECT_FALSE(Popup().IsShown()) << "switched off remotely";
}

}  // namespace
}  // namespace Popfall::Testing
