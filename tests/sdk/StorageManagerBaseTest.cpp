/*
 * Checks the storage manager, which keeps player progress, money and settings in the preferences
 * store. The tests write through the manager and read the raw keys, or put odd values under the
 * keys and read through the manager. Loading the scene wakes the manager, which counts a launch,
 * so anything that must be in the store beforehand is written before Load. Money takes one of two
 * paths depending on the installed config. Integers stay within their limits when written, and
 * out-of-range ones are replaced by a default when read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Data/Prefs.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/RemoteSettings/FirebaseGenericValueType.h"
#include "sdk/Storage/StorageManagerBase.h"
#include "tests/sdk/SdkTestWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace BrindleSDKSlim {
namespace {

using Testing::SdkTestWorld;
using Testing::TempDir;

// Each load with this builder counts as one game launch.
void BuildStorage(Engine::Scene& i_Scene) {
  i_Scene.CreateGameObject("StorageManager")->AddComponent<StorageManagerBase>();
}

// 36 characters: lowercase hexadecimal digits grouped 8-4-4-4-12 by hyphens.
bool IsGuidText(const std::string& i_Text) {
  if (i_Text.size() != 36) return false;
  for (std::size_t i = 0; i < i_Text.size(); ++i) {
    const char c = i_Text[i];
    // The groups end at 8, 9 + 4 = 13, 14 + 4 = 18 and 19 + 4 = 23; the last 12 characters run
    // from 24 to 35.
    const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    // A hyphen position accepts a hyphen alone, and the other positions accept a digit or a to f.
    // Uppercase digits are refused.
    if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

TEST(StorageManagerBase, LaunchCountAndInstallationIdPersistAcrossLaunches) {
  TempDir dir;
  SdkTestWorld world({dir.Path()});
  world.Load(&BuildStorage);
  // A pointer and not a reference, because the manager dies in the restart and has to be looked up
  // again.
  StorageManagerBase* storage = &StorageManagerBase::Instance();
  EXPECT_EQ(storage->GameLaunchCount(), 1);
  EXPECT_TRUE(storage->IsFirstLaunch());
  // Copied, since it is compared after the manager that supplied it is gone.
  const std::string id = storage->InstallationID();
  EXPECT_TRUE(IsGuidText(id)) << id;

  world.Restart();
  world.Load(&BuildStorage);
  storage = &StorageManagerBase::Instance();
  EXPECT_EQ(storage->GameLaunchCount(), 2);
  EXPECT_FALSE(storage->IsFirstLaunch());
  EXPECT_EQ(storage->InstallationID(), id);
}

TEST(StorageManagerBase, BooleansAreStoredAsOneOrZeroAndOnlyOneReadsTrue) {
  SdkTestWorld world;
  world.Load(&BuildStorage);
  StorageManagerBase& storage = StorageManagerBase::Instance();
  EXPECT_TRUE(storage.IsVibrationOn());  // default true
  EXPECT_FALSE(storage.IsSFXMuted());
  storage.SetIsVibrationOn(false);
  storage.SetIsSFXMuted(true);
  // The fallback of -5 tells a stored 0 from a missing key.
  EXPECT_EQ(world.Prefs().GetInt("IsVibrationOn", -5), 0);
  EXPECT_EQ(world.Prefs().GetInt("IsSFXMuted", -5), 1);
  world.Prefs().SetInt("IsGDPRConsentGiven", 2);
  EXPECT_FALSE(storage.IsGDPRConsentGiven());
}

// Installs a config with coins enabled and records the earned amount and the result of each
// change. Members are destroyed in reverse order, so the subscription goes before the list it
// fills, and the world before the config.
class CollectableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Config.HUD.IsUseCollectables = true;
    // Without this entry the coin has no data and its amount reads -1.
    m_Config.HUD.CollectableData[eCollectableType::Coin].InitialValue = 250;
    GameConfigBase::OnAssetInstalled(&m_Config);
    world.Load(&BuildStorage);
    m_Subscriptions.Add(
        StorageManagerBase::OnCollectableAmountChanged,
        [this](eCollectableType, int i_Earn, int i_Result) { events.emplace_back(i_Earn, i_Result); });
  }
  void TearDown() override { GameConfigBase::OnAssetInstalled(nullptr); }
  StorageManagerBase& Storage() { return StorageManagerBase::Instance(); }

  GameConfigBase m_Config;
  SdkTestWorld world;
  std::vector<std::tuple<int, int>> events;
  Engine::SubscriptionSet m_Subscriptions;
};

TEST_F(CollectableTest, AmountDefaultsToTheInitialValueAndChangesRaiseEarnAndResult) {
  // Nothing is stored under the key yet, so the amount comes from the config.
  EXPECT_EQ(Storage().CoinsAmount(), 250);
  // Earned is the new amount minus the old one: 800 - 250 = 550, then 500 - 800 = -300. Adding 0
  // still raises an event, and the last call gives 1000 - 380 = 620.
  Storage().SetCollectable(eCollectableType::Coin, 800);
  Storage().SetCollectable(eCollectableType::Coin, 500);
  Storage().AddCollectable(eCollectableType::Coin, 0);
  Storage().SubtractCollectable(eCollectableType::Coin, 120);
  Storage().SetCoinsAmount(1000);
  const std::vector<std::tuple<int, int>> expected{
      {550, 800}, {-300, 500}, {0, 500}, {-120, 380}, {620, 1000}};
  EXPECT_EQ(events, expected);
  // With collectables in use, the plain coin setter writes to the collectable's key.
  EXPECT_EQ(world.Prefs().GetInt("Coin"), 1000);
}

TEST_F(CollectableTest, MoneySaturatesAtTheIntegerRange) {
  constexpr int k_Max = std::numeric_limits<int>::max();
  Storage().SetCollectable(eCollectableType::Coin, k_Max - 10);
  // Ten below the limit plus 1000 would overflow an int; the result stops at the limit.
  Storage().AddCollectable(eCollectableType::Coin, 1000);
  EXPECT_EQ(Storage().CoinsAmount(), k_Max);
  Storage().SetCollectable(eCollectableType::Coin, 5);
  Storage().SubtractCollectable(eCollectableType::Coin, 1000);
  EXPECT_EQ(Storage().CoinsAmount(), 0);
  // The event reports what was really taken: from 5 down to 0 is -5, not the 1000 asked for.
  EXPECT_EQ(std::get<0>(events.back()), -5);
  // A negative amount stored by something else is damaged.
  world.Prefs().SetInt("Coin", -40);
  // A damaged amount reads as the initial value and not as zero.
  EXPECT_EQ(Storage().CoinsAmount(), 250);
}

TEST_F(CollectableTest, WithoutCollectablesMoneyIsThePlainKey) {
  // Switched off after the manager was loaded, so the setting has to be looked up when money
  // changes and not remembered from the start.
  m_Config.HUD.IsUseCollectables = false;
  int raised = -1;
  Engine::SubscriptionSet sub;
  sub.Add(StorageManagerBase::OnCoinsAmountChanged, [&](int i_Amount) { raised = i_Amount; });
  Storage().SetCoinsAmount(77);
  EXPECT_EQ(raised, 77);
  EXPECT_EQ(world.Prefs().GetInt("CoinsAmount"), 77);
  // The two paths keep separate keys and separate events, so the collectable side must stay
  // untouched.
  EXPECT_FALSE(world.Prefs().HasKey("Coin"));
  EXPECT_TRUE(events.empty());
}

TEST(StorageManagerBase, ACollectableWithoutDataReadsMinusOne) {
  GameConfigBase config;
  GameConfigBase::OnAssetInstalled(&config);
  SdkTestWorld world;
  world.Load(&BuildStorage);
  EXPECT_EQ(StorageManagerBase::Instance().GetCollectable(eCollectableType::Coin), -1);
  // Done by hand because this test has no fixture; the pointer must not outlive the local config.
  GameConfigBase::OnAssetInstalled(nullptr);
}

TEST(StorageManagerBase, LevelCountersFollowTheirRules) {
  SdkTestWorld world;
  // Stands for attempts left by an earlier session. The first level assignment below must clear
  // them.
  world.Prefs().SetInt("CurrentLevelAttempts", 4);
  world.Load(&BuildStorage);
  StorageManagerBase& storage = StorageManagerBase::Instance();
  EXPECT_EQ(storage.HighScoreLevel(), 1);  // fresh store

  storage.SetCurrentLevel(3);  // first assignment always differs from the 0 held at launch
  EXPECT_EQ(storage.CurrentLevelAttempts(), 0);
  EXPECT_EQ(storage.HighScoreLevel(), 3);

  // Going from 0 to 1 counts one failure, which raises the attempts on this level and the total
  // together.
  storage.SetGameOverSessionAttempts(1);
  EXPECT_EQ(storage.CurrentLevelAttempts(), 1);
  storage.SetCurrentLevel(3);  // same value: attempts kept
  EXPECT_EQ(storage.CurrentLevelAttempts(), 1);
  storage.SetCurrentLevel(2);  // lower: high score level kept
  EXPECT_EQ(storage.CurrentLevelAttempts(), 0);
  EXPECT_EQ(storage.HighScoreLevel(), 3);

  storage.SetGameOverSessionAttempts(0);  // not greater: no stored counter changes
  EXPECT_EQ(storage.TotalAttempts(), 1);
  storage.SetGameWonSessionAttempts(1);
  EXPECT_EQ(storage.TotalGameWins(), 1);
  // One failure and one win make 2.
  EXPECT_EQ(storage.OverallAttempts(), 2);
  EXPECT_EQ(storage.LevelsCount(), 3);

  storage.SetCurrentScore(40);
  storage.SetCurrentScore(10);
  // The lower score of 10 does not replace the best one.
  EXPECT_EQ(storage.HighScore(), 40);
}

TEST(StorageManagerBase, CountersStoredAtTheLimitSaturateInsteadOfOverflowing) {
  constexpr int k_Max = std::numeric_limits<int>::max();
  SdkTestWorld world;
  for (const char* key : {"GameLaunchCount", "TotalAttempts", "TotalGameWins", "CurrentLevelAttempts"})
    world.Prefs().SetInt(key, k_Max);
  world.Load(&BuildStorage);  // a launch counts itself
  StorageManagerBase& storage = StorageManagerBase::Instance();
  EXPECT_EQ(storage.GameLaunchCount(), k_Max);
  // Two counters at the limit are combined here, so the sum itself has to saturate.
  EXPECT_EQ(storage.OverallAttempts(), k_Max);
  EXPECT_EQ(storage.LevelsCount(), k_Max);

  // A failure and a win count themselves at the limit; so do the session counters.
  storage.SetCurrentLevel(4);
  // Choosing level 4 cleared this counter, so the limit is put back before the next failure is
  // counted.
  world.Prefs().SetInt("CurrentLevelAttempts", k_Max);
  storage.SetGameOverSessionAttempts(k_Max);
  storage.SetGameWonSessionAttempts(k_Max);
  EXPECT_EQ(storage.CurrentLevelAttempts(), k_Max);
  EXPECT_EQ(storage.TotalAttempts(), k_Max);
  EXPECT_EQ(storage.TotalGameWins(), k_Max);

  // Level numbers stop at their limit: the level after the last is itself, never a wrapped one.
  storage.SetCurrentLevel(k_Max);
  EXPECT_EQ(storage.CurrentLevel(), StorageManagerBase::k_MaxLevelNumber);
  EXPECT_EQ(storage.HighScoreLevel(), StorageManagerBase::k_MaxLevelNumber);
}

TEST(StorageManagerBase, InterruptedLevelRecordRoundTripsAndACorruptTextIsNone) {
  SdkTestWorld world;
  world.Load(&BuildStorage);
  StorageManagerBase& storage = StorageManagerBase::Instance();
  EXPECT_FALSE(storage.OnGameClosedLevelData().has_value());
  LevelData data;
  data.m_LevelName = "Level 2";
  data.m_LevelDuration = 33;
  storage.SetOnGameClosedLevelData(data);
  EXPECT_EQ(storage.OnGameClosedLevelData(), data);
  storage.SetOnGameClosedLevelData(std::nullopt);
  // Clearing the record stores an empty text and keeps the key; a removed key would have returned
  // the fallback x.
  EXPECT_EQ(world.Prefs().GetString("OnGameClosedLevelData", "x"), "");

  // In turn: cut-off text, an array in place of an object, a text where a number belongs, a null,
  // and 2^64 - 1, too large for the field. None may yield a half-filled record.
  for (const char* text : {"{\"m_LevelName\":", "[1,2]", "{\"m_LevelNumber\":\"three\"}", "null",
                           "{\"m_LevelNumber\":18446744073709551615}"}) {
    SCOPED_TRACE(text);
    world.Prefs().SetString("OnGameClosedLevelData", text);
    EXPECT_FALSE(storage.OnGameClosedLevelData().has_value());
  }
}

// A value beyond the 32-bit range would wrap when read (2^32 + 7 as 7), and a negative count or a
// level number beyond the last makes no sense: each counts as damaged.
TEST(StorageManagerBase, AStoredIntegerOutsideItsRangeReadsAsItsDefaultWithOneLogLine) {
  SdkTestWorld world;
  world.Load(&BuildStorage);
  const StorageManagerBase& storage = StorageManagerBase::Instance();
  // A remote setting reads from the same store under its own key, so it is held to the same range
  // check, with 5 as its default.
  const FirebaseIntValue remote("ConfigVersion", 5);
  constexpr long long k_Beyond = (1LL << 32) + 7;
  constexpr int k_Max = std::numeric_limits<int>::max();
  constexpr int k_Min = std::numeric_limits<int>::min();
  // The stored value is wider than an int so that it can hold numbers the readers must refuse.
  struct Case {
    const char* key;
    long long stored;
    std::function<int()> read;
    int expected;
  };
  const std::vector<Case> cases{
      {"HighScoreLevel", k_Beyond, [&] { return storage.HighScoreLevel(); }, 1},
      {"TotalAttempts", -k_Beyond, [&] { return storage.TotalAttempts(); }, 0},
      {"GameLaunchCount", k_Max + 1LL, [&] { return storage.GameLaunchCount(); }, 0},
      {"ConfigVersion", k_Beyond, [&] { return remote.Value(); }, 5},
      {"HighScore", k_Max, [&] { return storage.HighScore(); }, k_Max},
      {"TotalGameWins", k_Min, [&] { return storage.TotalGameWins(); }, 0},
      {"TotalVideosWatched", -1, [&] { return storage.TotalVideosWatched(); }, 0},
      {"CurrentLevelAttempts", -3, [&] { return storage.CurrentLevelAttempts(); }, 0},
  };
  // Started after loading, so that the captured lines come from the cases below.
  Engine::Testing::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    world.Prefs().SetInt(c.key, c.stored);
    EXPECT_EQ(c.read(), c.expected);
    // The second read gives the same default and must not log again.
    EXPECT_EQ(c.read(), c.expected);
  }
  const auto lines = log.Lines();
  // Eight cases read twice make 16 reads but 7 lines: the high score at the int limit is still in
  // range and logs nothing.
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(),
                    [](const std::string& i_Line) { return i_Line.find("is outside") != std::string::npos; }),
      7);
}

TEST(StorageManagerBase, CooldownCountsDownOnRealTime) {
  SdkTestWorld world;
  world.Load(&BuildStorage);
  StorageManagerBase& storage = StorageManagerBase::Instance();
  storage.InterstitialCoolDownCounter = 3;
  // At triple speed, 2.5 real seconds would be 7.5 scaled ones and empty the counter. On real time
  // two whole seconds pass, and 3 - 2 = 1.
  Engine::Time::SetTimeScale(3.f);
  world.RunFrames(150);  // 2.5 s
  EXPECT_EQ(storage.InterstitialCoolDownCounter, 1);
  Engine::Time::SetTimeScale(0.f);
  // Time is frozen, yet 70 frames add about 1.17 real seconds, which brings the third whole
  // second.
  world.RunFrames(70);
  EXPECT_EQ(storage.InterstitialCoolDownCounter, 0);
  // The scale is set through a static call, so it is put back to keep later tests at normal speed.
  Engine::Time::SetTimeScale(1.f);
}

}  // namespace
}  // namespace BrindleSDKSlim
