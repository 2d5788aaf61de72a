#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "game/Economy/EconomyHandler.h"
#include "game/Screens/MenuManager.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Ads/StandIn/StandInMediationClient.h"
#include "sdk/Ads/StandIn/StandInMediationClock.h"
#include "sdk/RemoteSettings/RemoteSettingsManager.h"
#include "tests/game/Screens/ScreensWorld.h"

namespace Popfall::Testing {
namespace {

int ShownInterstitials(BrindleSDKSlim::StandInMediationClient& i_Client) {
  int shown = 0;
  for (const std::string& line : i_Client.CallLog().Lines())
    if (nlohmann::json::parse(line).value("call", "") == "ShowInterstitial") ++shown;
  return shown;
}

// Each purchase through a button is one step of the ads manager's pacing: with a counter of two,
// every second purchase brings an interstitial, whichever button made it; switched off, none does.
TEST(PurchaseInterstitialTest, EveryButtonPurchaseIsAStepOfTheAdsPacing) {
  for (const bool enabled : {true, false}) {
    SCOPED_TRACE(enabled ? "interstitials on" : "interstitials off");
    ScreensWorld world;
    world.Start();
    auto& remote = BrindleSDKSlim::RemoteSettingsManager::Instance().FirebaseRemoteConfig;
    remote.IsInterstitialEnabled.SetToDefaultValue(enabled, false);
    remote.InterstitialLevelFailedCounter.SetToDefaultValue(2, false);
    world.RunSeconds(5.0);  // the mediation starts and loads its first interstitial
    auto& client = *world.Game().Scene().FindObjectOfType<BrindleSDKSlim::StandInMediationClock>()->Client();
    const int before = ShownInterstitials(client);
    StorageManager::Instance().SetCoinsAmount(1000000);
    EconomyHandler::Instance().AddMoney(0);
    ASSERT_NE(world.Board().AddDart(1), nullptr);  // a pair for the bought merge
    world.RunSeconds(1.0);

    const char* purchases[] = {"Buy Merge", "Buy Dart", "Buy Population", "Buy Dart"};
    for (int i = 0; i < 4; ++i) {
      const int merges = StorageManager::Instance().MergeCount();
      const int darts = StorageManager::Instance().BoughtDartCount();
      const int population = StorageManager::Instance().PopulationCount();
      world.Tap(MenuManager::k_Welcome, purchases[i]);
      const int made = StorageManager::Instance().MergeCount() - merges +
                       StorageManager::Instance().BoughtDartCount() - darts +
                       StorageManager::Instance().PopulationCount() - population;
      ASSERT_EQ(made, 1) << purchases[i];
      world.RunSeconds(10.0);  // the ad plays out and the next one loads
      EXPECT_EQ(ShownInterstitials(client) - before, enabled ? (i + 1) / 2 : 0) << "after " << purchases[i];
    }
  }
}

}  // namespace
}  // namespace Popfall::Testing
