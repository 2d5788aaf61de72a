#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/ads/AdsScene.h"

namespace BrindleSDKSlim {
namespace {

using Testing::AdsScene;
using Testing::AdsSceneOptions;

struct Remote {
  int completeCounter = 0;
  int failedCounter = 0;
  int interstitialCoolDown = 0;
  int rewardVideoCoolDown = 0;
  int minLevel = 0;
};

AdsSceneOptions Pacing(Remote i_Remote) {
  AdsSceneOptions options;
  options.remote = [i_Remote](FirebaseRemoteConfigBase& io_Remote) {
    io_Remote.IsInterstitialEnabled.SetToDefaultValue(true, false);
    io_Remote.InterstitialLevelCompleteCounter.SetToDefaultValue(i_Remote.completeCounter, false);
    io_Remote.InterstitialLevelFailedCounter.SetToDefaultValue(i_Remote.failedCounter, false);
    io_Remote.InterstitialCoolDown.SetToDefaultValue(i_Remote.interstitialCoolDown, false);
    io_Remote.RewardVideoCoolDown.SetToDefaultValue(i_Remote.rewardVideoCoolDown, false);
    io_Remote.InterstitialMinLevel.SetToDefaultValue(i_Remote.minLevel, false);
  };
  return options;
}

// The placements of the interstitials shown so far.
std::vector<std::string> Shown(const AdsScene& i_Scene) {
  std::vector<std::string> placements;
  for (const std::string& line : i_Scene.LogLines({"\"call\":\"ShowInterstitial\""}))
    placements.push_back(nlohmann::json::parse(line)["placement"].get<std::string>());
  return placements;
}

class PacingTest : public ::testing::Test {
 protected:
  void Start(Remote i_Remote, int i_FailFirstLoads = 0) {
    AdsSceneOptions options = Pacing(i_Remote);
    options.client.Interstitial.FailFirstLoads = i_FailFirstLoads;
    m_Scene.emplace(options);
    StorageManagerBase::Instance().SetCurrentLevel(1);
    m_Scene->RunUntilUnitsStarted();  // second 17; the first interstitial loaded at 3 s
  }
  // One eligible level end, then time for an interstitial to play and reload.
  void Win() {
    m_Scene->CompleteLevelAndLoadNext();
    m_Scene->RunSeconds(4.0);
  }
  void Lose() {
    m_Scene->FailLevelAndReload();
    m_Scene->RunSeconds(4.0);
  }
  std::optional<AdsScene> m_Scene;
};

TEST_F(PacingTest, CounterModeShowsAfterEveryNthWinAndNeverWithTheCountersOff) {
  Start({.completeCounter = 2});
  for (int i = 0; i < 4; ++i) Win();
  EXPECT_EQ(Shown(*m_Scene), (std::vector<std::string>{"on_win", "on_win"}));
  Lose();
  EXPECT_EQ(Shown(*m_Scene).size(), 2u);  // the failed counter is off
}

TEST_F(PacingTest, BothCountersAndCooldownsZeroShowNothing) {
  Start({});
  for (int i = 0; i < 3; ++i) Win();
  Lose();
  EXPECT_TRUE(Shown(*m_Scene).empty());
}

TEST_F(PacingTest, AnInterstitialDueBeforeOneIsLoadedWaitsForTheNextLevelEndAndThatEndIsNotCounted) {
  Start({.completeCounter = 1}, 1);  // the first load fails before the unit retries anything
  Win();
  EXPECT_TRUE(Shown(*m_Scene).empty());
  Lose();  // the pending one, at an end of the other kind, with its own placement
  EXPECT_EQ(Shown(*m_Scene), (std::vector<std::string>{"on_win"}));
  Win();  // the counter starts over
  EXPECT_EQ(Shown(*m_Scene).size(), 1u);
  Win();
  EXPECT_EQ(Shown(*m_Scene), (std::vector<std::string>{"on_win", "on_win"}));
}

TEST_F(PacingTest, TimeBasedModeWaitsForTheCooldownFromStartAndFromEachInterstitial) {
  Start({.completeCounter = 1, .interstitialCoolDown = 30});  // second 17
  Win();
  EXPECT_TRUE(Shown(*m_Scene).empty());  // counters have no effect in this mode
  m_Scene->RunSeconds(10.0);  // second 31
  Win();
  EXPECT_EQ(Shown(*m_Scene), (std::vector<std::string>{"on_win"}));
  m_Scene->RunSeconds(10.0);
  Lose();
  EXPECT_EQ(Shown(*m_Scene).size(), 1u);
  m_Scene->RunSeconds(20.0);
  Lose();
  EXPECT_EQ(Shown(*m_Scene), (std::vector<std::string>{"on_win", "on_lose"}));
}

TEST_F(PacingTest, ACounterThatReachesZeroDuringTheCooldownStartsAFullCount) {
  Start({.completeCounter = 2, .rewardVideoCoolDown = 0});
  StorageManagerBase::Instance().InterstitialCoolDownCounter = 0;
  // Counter mode with a cooldown set by hand, as a rewarded video's would be.
  Win();
  StorageManagerBase::Instance().InterstitialCoolDownCounter = 100;
  Win();  // reaches 0 while cooling down
  StorageManagerBase::Instance().InterstitialCoolDownCounter = 0;
  Win();
  EXPECT_TRUE(Shown(*m_Scene).empty());
  Win();
  EXPECT_EQ(Shown(*m_Scene).size(), 1u);
}

TEST_F(PacingTest, LevelsBelowTheMinimumAreNotCounted) {
  Start({.completeCounter = 2, .minLevel = 3});
  Win();  // level 1
  Win();  // level 2
  EXPECT_TRUE(Shown(*m_Scene).empty());
  Win();  // level 3: the first counted
  EXPECT_TRUE(Shown(*m_Scene).empty());
  Win();
  EXPECT_EQ(Shown(*m_Scene).size(), 1u);
  EXPECT_EQ(StorageManagerBase::Instance().CurrentLevel(), 5);  // the next level, untouched
}

TEST_F(PacingTest, TheFirstLoadOfASessionAndALoadAfterAPaidRewardedVideoShowNothing) {
  Start({.completeCounter = 1});
  GameManagerBase::OnLevelLoadedEvent.Raise(*std::make_unique<LevelData>());  // first attempt
  m_Scene->RunSeconds(4.0);
  EXPECT_TRUE(Shown(*m_Scene).empty());
  ASSERT_EQ(m_Scene->Ads().ShowRewardVideo({}, {}, "LevelCompleted_ClaimRV"), eRewardVideoCallResult::Success);
  m_Scene->RunSeconds(4.0);
  Win();
  EXPECT_TRUE(Shown(*m_Scene).empty());
  Win();
  EXPECT_EQ(Shown(*m_Scene).size(), 1u);
}

}  // namespace
}  // namespace BrindleSDKSlim
