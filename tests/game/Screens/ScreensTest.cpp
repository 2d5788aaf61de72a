/*
 * Runs the HUD, the settings, the welcome screen with its purchase buttons and the consent screen
 * in a ScreensWorld, mostly through taps on named buttons. A test prepares configuration or
 * storage, taps, runs frames for the fades, then reads back texts, Prefs, storage or the board.
 * Menu options are set between building the world and Start(). Coins or population written
 * straight to the storage are followed by AddMoney(0) before the buttons are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio/AudioSystem.h"
#include "engine/Audio/SilentBackend.h"
#include "engine/Core/GameObject.h"
#include "engine/Data/Prefs.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Config/GameConfig.h"
#include "game/Economy/EconomyHandler.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Screens/BuyPopulation.h"
#include "game/Screens/Screen_GDPR.h"
#include "game/Screens/Screen_Welcome.h"
#include "game/Screens/SettingsButton.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Menus/HUD/HUDManagerBase.h"
#include "sdk/Menus/HUD/ProgressBar.h"
#include "sdk/Menus/Screens/MenuScreensRefs.h"
#include "tests/game/Screens/ScreensWorld.h"

namespace Popfall::Testing {
namespace {

using BrindleSDKSlim::HUDManagerBase;

constexpr const char* k_Welcome = MenuManager::k_Welcome;
constexpr const char* k_Gameplay = MenuManager::k_Gameplay;
constexpr const char* k_Settings = MenuManager::k_Settings;

// The settings button or, in its place, the vibration button (each world loads the shipped
// configuration afresh).
void UseSettingsButton(bool i_Use = true) { GameConfig::Instance().Menus.UseScreenSettings = i_Use; }

// The text of the object at the end of a path of descendants' names ("Buy Dart/Button/Price Amount").
std::string TextOf(const char* i_Screen, const std::string& i_Path) {
  auto* registry = MenuManager::Instance().MenuScreensRefs.Get();
  Engine::GameObject* object = &registry->FindScreen(i_Screen)->GetGameObject();
  std::size_t from = 0;
  // Each pass takes one name and searches below the object found so far. "Buy Dart/Button/Price
  // Amount" takes three passes: "Buy Dart" under the screen, "Button" under that, "Price Amount"
  // under that. A name that is not found leaves object null and ends the loop.
  while (object) {
    const std::size_t slash = i_Path.find('/', from);
    // For the last name slash is npos, so the length reaches past the end and substr cuts it off
    // there.
    object = object->FindDescendant(i_Path.substr(from, slash - from));
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  Engine::Text* text = object ? object->GetComponent<Engine::Text>() : nullptr;
  // A wrong path yields a text that names it, so the comparison fails with the path in its message
  // instead of on a null pointer.
  return text ? text->GetText() : "(no text at " + i_Path + ")";
}

TEST(HudTest, TheCaptionShowsTheLevelAndHidesFromTheLevelEndToTheNextReset) {
  ScreensWorld world;
  world.Start();
  Engine::Text* caption = HUDManagerBase::Instance().LevelText();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->GetText(), "关卡1");
  EXPECT_TRUE(caption->GetGameObject().ActiveInHierarchy());

  GameManager::Instance().StartGame();
  GameManager::Instance().LevelCompleted();
  EXPECT_FALSE(caption->GetGameObject().ActiveInHierarchy());
  // ActiveInHierarchy is false when an ancestor is off; this line pins down that the caption's
  // parent is the object switched off.
  EXPECT_FALSE(caption->GetGameObject().GetTransform().Parent()->GetGameObject().ActiveSelf());
  GameManager::Instance().ResetGame();
  world.RunFrames(2);
  EXPECT_TRUE(caption->GetGameObject().ActiveInHierarchy());
  // The win moved the stored level on, so the caption returns with the next number.
  EXPECT_EQ(caption->GetText(), "关卡2");
}

TEST(HudTest, TheProgressBarOpensClosesAndFillsInvertedWhenAsked) {
  ScreensWorld world;
  world.Start();
  HUDManagerBase& hud = HUDManagerBase::Instance();
  // The bar's object is inactive at this point, so the search has to take in inactive children,
  // which the argument asks for.
  auto* bar = hud.GetGameObject().GetComponentInChildren<BrindleSDKSlim::ProgressBar>(true);
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->GetGameObject().ActiveSelf()) << "nothing in the game shows it";
  hud.OpenProgressBar();
  EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
  // Set before the progress, so the fill that the next call writes is already inverted: 0.3
  // becomes 1 - 0.3 = 0.7.
  bar->InvertProgress = true;
  hud.SetProgressBarProgress(0.3f);
  EXPECT_FLOAT_EQ(bar->ProgressBarImage->fillAmount, 0.7f);
  hud.CloseProgressBar();
  EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
}

TEST(HudTest, TheSettingsFadeTheHudOutAndTheirCloseFadesItBackIn) {
  ScreensWorld world;
  UseSettingsButton();
  world.Start();
  world.RunFrames(2);
  Engine::CanvasGroup* hud = HUDManagerBase::Instance().Group();
  ASSERT_NE(hud, nullptr);
  world.Tap(k_Welcome, "SettingsButton");
  // Seven frames are about 0.117 s at 60 frames a second; the frames that the tap itself runs make
  // up the rest.
  world.RunFrames(7);  // 0.15 s after the tap went down
  EXPECT_EQ(hud->alpha, 0.f);
  world.RunFrames(8);  // the screen's own fade in, 0.25 s
  EXPECT_TRUE(ScreensWorld::IsOpen(k_Settings));
  EXPECT_FALSE(ScreensWorld::IsOpen(k_Welcome));

  world.Tap(k_Settings, "CloseButton");
  // The tap has already run some frames, so the fade has begun but is not over; the 15 frames
  // below are the full 0.25 s.
  EXPECT_GT(hud->alpha, 0.f);
  EXPECT_LT(hud->alpha, 1.f) << "0.25 s to fade in";
  world.RunFrames(15);
  EXPECT_EQ(hud->alpha, 1.f);
  EXPECT_TRUE(ScreensWorld::IsOpen(k_Welcome)) << "the merge phase is on";
  EXPECT_FALSE(ScreensWorld::IsOpen(k_Settings));
}

TEST(SettingsTest, TheTogglesStoreSoundAndVibrationAndTheCloseFollowsThePhase) {
  ScreensWorld world;
  UseSettingsButton();
  world.Start();
  // The round has to be running before the settings open: it is why their close leads to the
  // gameplay screen here, while in the merge phase it leads to the welcome screen.
  world.Tap(k_Welcome, "Tap To Start Button");
  // 16 frames are about 0.27 s, just more than a 0.25 s fade.
  world.RunFrames(16);
  ASSERT_TRUE(ScreensWorld::IsOpen(k_Gameplay));
  SettingsButton::OpenSettings();
  world.RunFrames(16);
  EXPECT_EQ(TextOf(k_Settings, "Sound Toggle/Title"), "声音");
  EXPECT_EQ(TextOf(k_Settings, "Vibration Toggle/Title"), "震动");

  world.Tap(k_Settings, "Sound Toggle");
  world.Tap(k_Settings, "Vibration Toggle");
  // The two keys have opposite senses: muted = 1 and vibration on = 0 both mean switched off. The
  // default of -1 tells a value that was never stored from a stored 0 or 1.
  EXPECT_EQ(Engine::Prefs::GetInt("IsSFXMuted", -1), 1);
  EXPECT_EQ(Engine::Prefs::GetInt("IsVibrationOn", -1), 0);
  world.Tap(k_Settings, "Sound Toggle");
  EXPECT_EQ(Engine::Prefs::GetInt("IsSFXMuted", -1), 0);

  world.Tap(k_Settings, "CloseButton");
  world.RunFrames(16);
  EXPECT_TRUE(ScreensWorld::IsOpen(k_Gameplay)) << "closed during a round";
  EXPECT_FALSE(ScreensWorld::IsOpen(k_Welcome));
}

TEST(WelcomeTest, AButtonTapClicksAndATapOnThePlayFieldDoesNot) {
  ScreensWorld world;
  world.Start();
  Engine::SilentBackend& silent = *world.Game().Audio().Silent();
  // Counts over everything played since the start, so the second check sees the total. rfind with
  // position 0 can match only at the beginning, which makes it a test for the prefix "ui_click".
  auto clicks = [&silent] {
    int count = 0;
    for (const auto& played : silent.Played()) count += played.clip.rfind("ui_click", 0) == 0 ? 1 : 0;
    return count;
  };
  world.Pointer().Tap({270.f, 520.f});  // between the grid and the start button: the HUD's input area
  world.RunFrames(3);
  EXPECT_EQ(clicks(), 0);
  world.Tap(k_Welcome, "Buy Dart");
  EXPECT_EQ(clicks(), 1);
}

TEST(WelcomeTest, ReopenedWhileItFadesOutItsStartButtonStillStartsARound) {
  ScreensWorld world;
  UseSettingsButton();
  world.Start();
  world.RunFrames(2);
  auto* welcome = MenuManager::Instance().GetMenuScreen<Popfall::Screen_Welcome>();
  // Makes the close take time, so that the screen can be reopened while its own fade out is still
  // running.
  welcome->DefaultAnimateOnClose = true;
  world.Tap(k_Welcome, "SettingsButton");  // the welcome screen starts its 0.15 s fade out
  BrindleSDKSlim::ExtendedButton* close = ScreensWorld::ButtonOf(k_Settings, "CloseButton");
  // Follows the opening tap with no frames run in between, which keeps the close inside the 0.15 s
  // fade.
  world.Pointer().Tap(ScreensWorld::CentreOf(*close));
  world.RunFrames(2);  // closed while the welcome screen still fades
  // Half a second, far more than the fade: if the interrupted fade out still closed the screen at
  // its end, the assertion below would catch it.
  world.RunFrames(30);
  ASSERT_TRUE(ScreensWorld::IsOpen(k_Welcome));
  world.Tap(k_Welcome, "Tap To Start Button");
  EXPECT_EQ(GameManager::Instance().GameState, BrindleSDKSlim::eGameState::Playing);
  EXPECT_FALSE(GameManager::Instance().IsMergeMenu());
}

TEST(WelcomeTest, TheVibrationButtonStandsInForTheSettingsButtonAndSwitchesVibration) {
  ScreensWorld world;
  UseSettingsButton(false);
  world.Start();
  Engine::GameObject& screen = MenuManager::Instance().GetMenuScreen<Popfall::Screen_Welcome>()->GetGameObject();
  // The first pass reads the buttons after start-up, the second after a reset, so the choice has
  // to hold across a reload. The reset that ends the second pass also precedes the tap below.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_TRUE(screen.FindDescendant("VibrationButton")->ActiveSelf()) << pass;
    EXPECT_FALSE(screen.FindDescendant("SettingsButton")->ActiveSelf()) << pass;
    GameManager::Instance().ResetGame();
    world.RunFrames(2);
  }
  Engine::GameObject* off = screen.FindDescendant("VibrationButton")->FindDescendant("Off");
  EXPECT_FALSE(off->ActiveSelf());
  world.Tap(k_Welcome, "VibrationButton");
  EXPECT_EQ(Engine::Prefs::GetInt("IsVibrationOn", -1), 0);
  EXPECT_TRUE(off->ActiveSelf());
}

TEST(PurchaseButtonsTest, PricesAndStatesFollowTheMoneyAndTheBoard) {
  ScreensWorld world;
  world.Start();
  EconomyHandler& economy = EconomyHandler::Instance();
  StorageManager& storage = StorageManager::Instance();
  BrindleSDKSlim::ExtendedButton* dart = ScreensWorld::ButtonOf(k_Welcome, "Buy Dart");
  BrindleSDKSlim::ExtendedButton* population = ScreensWorld::ButtonOf(k_Welcome, "Buy Population");
  // The price labels carry a leading space before the number.
  EXPECT_EQ(TextOf(k_Welcome, "Buy Dart/Button/Price Amount"), " " + std::to_string(economy.NextDartPrice()));
  EXPECT_EQ(TextOf(k_Welcome, "Buy Merge/Button/Price Amount"),
            " " + std::to_string(economy.NextMergePrice()));
  EXPECT_EQ(TextOf(k_Welcome, "Population"),
            std::to_string(world.Board().Darts().size()) + "/" + std::to_string(storage.PopulationCount()));

  // One coin short disables the button, and the exact price enables it, so the comparison with the
  // price includes equality.
  storage.SetCoinsAmount(economy.NextDartPrice() - 1);
  economy.AddMoney(0);
  EXPECT_FALSE(dart->Interactable());
  storage.SetCoinsAmount(economy.NextDartPrice());
  economy.AddMoney(0);
  EXPECT_TRUE(dart->Interactable()) << "exactly the price";
  world.Tap(k_Welcome, "Buy Dart");
  EXPECT_EQ(storage.CoinsAmount(), 0);
  // The price is asked for again after the purchase, so the label has to have followed any change.
  EXPECT_EQ(TextOf(k_Welcome, "Buy Dart/Button/Price Amount"), " " + std::to_string(economy.NextDartPrice()));

  // Enough coins that only the number of free places ends the loop below. The assertion inside it
  // stops the test if a purchase fails, as the loop would otherwise not end.
  storage.SetCoinsAmount(1000000);
  economy.AddMoney(0);
  while (world.Board().CanAddDart()) ASSERT_TRUE(economy.BuyAndPlaceDart());
  EXPECT_FALSE(dart->Interactable()) << "the board is full";
  EXPECT_TRUE(population->Interactable());

  // At the maximum the price gives way to a fixed text and the button goes off, though it could be
  // pressed a moment before.
  storage.SetPopulationCount(GameConfig::Instance().GamePlay.MaxPopulation);
  economy.AddMoney(0);
  EXPECT_EQ(TextOf(k_Welcome, "Buy Population/Button/Price Amount"), BuyPopulation::k_MaxText);
  EXPECT_FALSE(population->Interactable());
}

TEST(PurchaseButtonsTest, OneTapBuysOnceAfterTheScreenWasOpenedAndClosedAgain) {
  ScreensWorld world;
  world.Start();
  // If each opening added a click handler and the closing did not take it away, a single tap after
  // these three rounds would buy several darts and charge for each.
  for (int i = 0; i < 3; ++i) {
    MenuManager::Instance().CloseMenuScreen(k_Welcome, true);
    world.RunFrames(12);
    MenuManager::Instance().OpenMenuScreen(k_Welcome, true);
    world.RunFrames(18);
  }
  EconomyHandler& economy = EconomyHandler::Instance();
  StorageManager::Instance().SetCoinsAmount(10000);
  economy.AddMoney(0);
  // Price and dart count are taken before the tap, as the purchase changes what they are compared
  // with.
  const int price = economy.NextDartPrice();
  const std::size_t darts = world.Board().Darts().size();
  world.Tap(k_Welcome, "Buy Dart");
  EXPECT_EQ(world.Board().Darts().size(), darts + 1);
  EXPECT_EQ(StorageManager::Instance().CoinsAmount(), 10000 - price);
}

// The levels of the darts in the first active cells, 0 for an empty cell.
std::vector<int> GridLevels(ScreensWorld& i_World, std::size_t i_Cells) {
  std::vector<int> levels;
  for (std::size_t i = 0; i < i_Cells; ++i) {
    const DartController* dart = i_World.DartIn(i);
    levels.push_back(dart ? dart->Level() : 0);
  }
  return levels;
}

// A bought merge takes the lowest pair, the later dart into the earlier cell, charges once and is
// saved like a dragged merge; the button follows whether a pair is left (also one that only the
// merge's own new dart makes), and with none a tap charges nothing.
TEST(PurchaseButtonsTest, ABoughtMergeMergesTheLowestPairAndWithoutAPairCostsNothing) {
  ScreensWorld world;
  world.Start();
  EconomyHandler& economy = EconomyHandler::Instance();
  StorageManager& storage = StorageManager::Instance();
  BrindleSDKSlim::ExtendedButton* merge = ScreensWorld::ButtonOf(k_Welcome, "Buy Merge");
  // The steps below build on this start: one dart of level 1 in the first cell.
  ASSERT_EQ(GridLevels(world, 4), (std::vector<int>{1, 0, 0, 0}));
  int coins = 10000;
  storage.SetCoinsAmount(coins);
  economy.AddMoney(0);

  // Each step starts from the grid the last one left. Adding 2 and 1 to {1, 0, 0, 0} gives {1, 2,
  // 1, 0}; the two 1s merge into a 2 in the first cell, and that makes the pair of 2s for the
  // second step. In the third, {3, 1, 1, 3} holds two pairs, and the 1s go first, leaving {3, 2,
  // 0, 3}; the fourth merges the 3s into a 4.
  const struct {
    std::vector<int> added;  // darts bought into the first free cells before the tap
    std::vector<int> after;
  } steps[] = {{{2, 1}, {2, 2, 0, 0}}, {{}, {3, 0, 0, 0}}, {{1, 1, 3}, {3, 2, 0, 3}}, {{}, {4, 2, 0, 0}}};
  for (const auto& step : steps) {
    for (const int level : step.added) ASSERT_NE(world.Board().AddDart(level), nullptr);
    ASSERT_TRUE(merge->Interactable()) << "before " << ::testing::PrintToString(step.after);
    const int price = economy.NextMergePrice();
    world.Tap(k_Welcome, "Buy Merge");
    coins -= price;
    EXPECT_EQ(storage.CoinsAmount(), coins) << "charged at the tap, once";
    // Time for the merge to finish; the coins are compared again afterwards, so a second charge at
    // its end would show.
    world.RunSeconds(2.0);
    EXPECT_EQ(GridLevels(world, 4), step.after);
    EXPECT_EQ(storage.CoinsAmount(), coins);
  }
  EXPECT_EQ(storage.MergeCount(), 4);
  EXPECT_EQ(TextOf(k_Welcome, "Buy Merge/Button/Price Amount"), " " + std::to_string(economy.NextMergePrice()));

  EXPECT_FALSE(merge->Interactable()) << "levels 4 and 2 cannot merge";
  // Taps the place of the disabled button: neither the coins nor the merge count may move.
  world.Pointer().Tap(ScreensWorld::CentreOf(*merge));
  world.RunSeconds(1.0);
  EXPECT_EQ(storage.CoinsAmount(), coins);
  EXPECT_EQ(storage.MergeCount(), 4);

  world.Restart();
  EXPECT_EQ(GridLevels(world, 4), (std::vector<int>{4, 2, 0, 0}));
  // Instance() is asked for again after the restart, instead of using the reference taken before
  // it.
  EXPECT_EQ(StorageManager::Instance().CoinsAmount(), coins);
}

TEST(ConsentTest, TheLinksOpenTheirAddressesAndAcceptStoresTheConsentOnce) {
  ScreensWorld world;
  // Both addresses are set before Start(), and they differ, so a button wired to the wrong one
  // would show.
  GameConfig::Instance().Menus.GDPR.TermsOfServiceURL = "https://example.com/terms";
  GameConfig::Instance().Menus.GDPR.PrivacyPolicyURL = "https://example.com/privacy";
  world.Start();
  int accepted = 0;
  Engine::SubscriptionSet subscriptions;
  subscriptions.Add(Screen_GDPR::OnAcceptButtonPressed, [&accepted] { ++accepted; });
  MenuManager::Instance().OpenMenuScreen(MenuManager::k_GDPR);
  world.RunFrames(2);
  EXPECT_EQ(TextOf(MenuManager::k_GDPR, "AgreeCondition"), "By tapping \"Accept\" you agree to them");
  EXPECT_EQ(TextOf(MenuManager::k_GDPR, "Title"), "We've updated our Terms");

  world.Tap(MenuManager::k_GDPR, "TermsOfServiceButton");
  world.Tap(MenuManager::k_GDPR, "PrivacyPolicyButton");
  // The platform services list the opened addresses in order, so the first entry belongs to the
  // terms button and the second to the privacy button.
  const auto& opened = Engine::PlatformServices::Current()->OpenedUrls();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "https://example.com/terms");
  EXPECT_EQ(opened[1], "https://example.com/privacy");

  // Accepting has three effects, all read with no further frames run: the consent is stored, the
  // event is raised once and the screen is closed.
  world.Tap(MenuManager::k_GDPR, "AcceptButton");
  EXPECT_TRUE(StorageManager::Instance().IsGDPRConsentGiven());
  EXPECT_EQ(accepted, 1);
  EXPECT_FALSE(ScreensWorld::IsOpen(MenuManager::k_GDPR));
}

}  // namespace
}  // namespace Popfall::Testing
