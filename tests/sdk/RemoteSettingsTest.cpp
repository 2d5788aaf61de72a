/*
 * Checks how remote settings sit on top of the preferences store. Each test builds its own world,
 * puts one RemoteSettingsManager in it through Load, and compares config values with the raw
 * preference keys of the same name. A marker key decides, while the manager loads, whether stored
 * values are kept or flushed, so the tests prepare the store before calling Load. The last test
 * leaves the store aside and looks at the completion event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/RemoteSettings/RemoteSettingsManager.h"
#include "tests/sdk/SdkTestWorld.h"

namespace BrindleSDKSlim {
namespace {

using Testing::SdkTestWorld;

// Compared as a whole vector with ConfigDefaults, so both the exact spelling and the order of
// registration count.
const std::vector<std::string> k_Keys{"ConfigVersion",
                                      "MaxContinueAmount",
                                      "ABTestVersion",
                                      "IsAdsEnabled",
                                      "IsBannerEnabled",
                                      "IsInterstitialEnabled",
                                      "InterstitalSessionStartEnabled",
                                      "InterstitialLevelCompleteCounter",
                                      "InterstitialLevelFailedCounter",
                                      "InterstitialMinLevel",
                                      "IsRewardVideosEnabled",
                                      "RewardVideoCoolDown",
                                      "InterstitialCoolDown",
                                      "IsTestSuiteEnabled",
                                      "IsRateUsEnabled"};

// The returned reference belongs to the manager of the current scene. After a Restart it is stale,
// so call this again instead of keeping it.
FirebaseRemoteConfigBase& Load(SdkTestWorld& io_World) {
  io_World.Load([](Engine::Scene& i_Scene) {
    i_Scene.CreateGameObject("RemoteSettingsManager")->AddComponent<RemoteSettingsManager>();
  });
  return RemoteSettingsManager::Instance().FirebaseRemoteConfig;
}

TEST(RemoteSettings, FirstRunStoresTheMarkerAndEveryValueReadsItsDefault) {
  SdkTestWorld world;
  world.Prefs().SetInt("MaxContinueAmount", 5);  // left by an older build without a marker
  FirebaseRemoteConfigBase& config = Load(world);
  EXPECT_EQ(world.Prefs().GetString("FlushDeviceConfig"), "1");
  // The old key has to be gone, not overwritten: the 1 read further down is then the default and
  // not a stored value.
  EXPECT_FALSE(world.Prefs().HasKey("MaxContinueAmount"));
  std::vector<std::string> keys;
  for (const auto& entry : config.ConfigDefaults) keys.push_back(entry.first);
  EXPECT_EQ(keys, k_Keys);

  EXPECT_EQ(config.ConfigVersion.Value(), "0.1");
  EXPECT_EQ(config.MaxContinueAmount.Value(), 1);
  EXPECT_TRUE(config.IsAdsEnabled.Value());
  EXPECT_FALSE(config.IsBannerEnabled.Value());
  EXPECT_FALSE(config.IsInterstitialEnabled.Value());
  EXPECT_TRUE(config.IsRewardVideosEnabled.Value());
  EXPECT_TRUE(config.IsRateUsEnabled.Value());
  EXPECT_FALSE(config.IsInterstitialTimeBased());
  // A search backwards from position 0 can match at the start alone, so this tests the heading as
  // a prefix and leaves the rest of the listing open.
  EXPECT_EQ(config.DefaultValuesListing().rfind("Firebase-RemoteConfig-DefaultValues (Vars: 15):\n", 0), 0u);
}

TEST(RemoteSettings, StoredValuesSurviveTheSameMarkerAndAreFlushedByANewOne) {
  Testing::TempDir dir;
  SdkTestWorld world({dir.Path()});
  Load(world).MaxContinueAmount.SetValue(3);
  // Restart quits first, which commits the 3 to the directory; a memory-only store would lose it
  // here.
  world.Restart();
  EXPECT_EQ(Load(world).MaxContinueAmount.Value(), 3);

  world.Restart();
  // Changed between the restart and the load, because the marker is compared during loading. The
  // stored 3 is still there at this point and must fall back to 1.
  world.Prefs().SetString("FlushDeviceConfig", "0");  // an older build's marker
  EXPECT_EQ(Load(world).MaxContinueAmount.Value(), 1);
  EXPECT_EQ(world.Prefs().GetString("FlushDeviceConfig"), "1");
}

TEST(RemoteSettings, ValuesReadAndWriteTheStoreDirectly) {
  SdkTestWorld world;
  FirebaseRemoteConfigBase& config = Load(world);
  // The default is true, so a stored 2 reading false shows that the store is consulted and that a
  // number other than 1 is not taken as true.
  world.Prefs().SetInt("IsAdsEnabled", 2);
  EXPECT_FALSE(config.IsAdsEnabled.Value());
  config.IsBannerEnabled.SetValue(true);
  EXPECT_EQ(world.Prefs().GetInt("IsBannerEnabled"), 1);
  // With false the new default lives in the object alone: the value reads 30 while the store gets
  // no key. With true, as for the reward cooldown below, it is written as well.
  config.InterstitialCoolDown.SetToDefaultValue(30, false);
  EXPECT_EQ(config.InterstitialCoolDown.Value(), 30);
  EXPECT_FALSE(world.Prefs().HasKey("InterstitialCoolDown"));
  EXPECT_TRUE(config.IsInterstitialTimeBased());
  config.RewardVideoCoolDown.SetToDefaultValue(10, true);
  EXPECT_EQ(world.Prefs().GetInt("RewardVideoCoolDown"), 10);
}

TEST(RemoteSettings, CompletionIsReportedOnce) {
  SdkTestWorld world;
  Load(world);
  std::vector<bool> reports;
  Engine::SubscriptionSet sub;
  sub.Add(RemoteSettingsManager::OnFirebaseRemotConfigUpdated,
          [&](bool i_Updated) { reports.push_back(i_Updated); });
  // The first report wins. The delayed path reports false, and the later true is dropped instead
  // of correcting it.
  RemoteSettingsManager::Instance().onFirebaseRemotConfigUpdatedCompletionDelayed();
  RemoteSettingsManager::Instance().onFirebaseRemotConfigUpdatedCompletion(true);
  EXPECT_EQ(reports, std::vector<bool>{false});
}

}  // namespace
}  // namespace BrindleSDKSlim
