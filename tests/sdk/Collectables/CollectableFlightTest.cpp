/*
 * Flies reward tokens from a sender to a counter on a hand-driven clock and checks the money, the
 * completion callback, the haptics and the pool. The usual path is Set with an amount, then Send,
 * then frames: tokens leave one after another, a share is paid as each lands, and the callback
 * comes after the last. Other cases break that path, with no counter, no tokens, a closed panel or
 * a pool reset, and still demand the full amount and a single completion. The last two tests cover
 * the counter's own burst of icons, which is decoration and pays nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/UI/RectTransform.h"
#include "sdk/Collectables/CollectableSender.h"
#include "sdk/Collectables/UniversalCollectableSender.h"
#include "sdk/Pools/PoolManagerBase.h"
#include "tests/sdk/Collectables/FlightScene.h"

namespace BrindleSDKSlim {
namespace {

using Testing::FlightScene;

// Every change of the stored money, as each token lands.
class FlightCoinLandings {
 public:
  // The handler holds this, so the object must not move while subscribed. Make it before Send, or
  // the first landing may be missed.
  FlightCoinLandings() {
    m_Subscriptions.Add(StorageManagerBase::OnCollectableAmountChanged,
                        [this](eCollectableType, int i_Earn, int) { earned.push_back(i_Earn); });
  }
  // The separate shares in landing order, not running totals.
  std::vector<int> earned;

 private:
  Engine::SubscriptionSet m_Subscriptions;
};

TEST(CollectableFlight, ASendLandsItsSharesOneByOneAndCompletesOnceWhenTheLastLands) {
  // With specific set, sendAmount is the number of tokens. Otherwise the number comes from amount
  // divided by itemCost, bounded by maxAmount.
  struct Case {
    const char* name;
    int amount;
    bool specific;
    int sendAmount, itemCost, maxAmount;
    std::vector<int> shares;
  };
  // In the first case 90 / 7 gives 12 for six tokens, which is 72, and the last takes the other
  // 18. By cost, 90 / 20 gives 4, cut to 3 tokens of 30. 5 / 20 gives 0, raised to one token, and
  // so is a count of zero or below.
  const Case cases[] = {
      {"seven tokens, the last carries the remainder", 90, true, 7, 0, 0, {12, 12, 12, 12, 12, 12, 18}},
      {"by cost, bounded", 90, false, 0, 20, 3, {30, 30, 30}},
      {"cost above the amount: one token", 5, false, 0, 20, 3, {5}},
      {"no count set: one token carries all", 90, true, 0, 0, 0, {90}},
      {"a negative count: one token carries all", 90, true, -4, 0, 0, {90}},
      {"nothing to send still lands and completes", 0, true, 3, 0, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlightScene scene;
    SendAnimData& data = scene.SendSettings();
    data.LinearAnimMode.IsSpecificAmount = c.specific;
    data.LinearAnimMode.SendAmount = c.sendAmount;
    data.LinearAnimMode.ItemCost = c.itemCost;
    data.LinearAnimMode.MaxAmount = c.maxAmount;
    // Seven tokens leave over 6 x 0.05 = 0.3 s, so the 2 s run below covers the last flight with
    // room to spare.
    data.LinearAnimMode.DelayBetween = 0.05f;
    FlightCoinLandings landings;
    int completions = 0;
    // Starts at -1 because 0 is a proper result when the amount is 0; a callback that never ran
    // would still show.
    int coinsAtCompletion = -1;
    std::size_t landedAtCompletion = 0;
    scene.Sender().Set(c.amount);
    scene.Sender().Send([&] {
      // The money and the landings are read inside the callback, which proves that the last share
      // was paid before completion and not just by the end of the run.
      ++completions;
      coinsAtCompletion = scene.Coins();
      landedAtCompletion = landings.earned.size();
    });
    EXPECT_EQ(scene.Coins(), 0);  // nothing is paid before a token lands
    scene.RunSeconds(2.0);
    EXPECT_EQ(landings.earned, c.shares);
    EXPECT_EQ(scene.Coins(), c.amount);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(coinsAtCompletion, c.amount);
    EXPECT_EQ(landedAtCompletion, c.shares.size());
    EXPECT_EQ(scene.TokensInFlight(), 0);
    EXPECT_FALSE(scene.Sender().IsSending());
  }
}

TEST(CollectableFlight, BothModesCarryTheTokenOntoTheCounterAndPayThere) {
  for (const eFlightAnimMode mode : {eFlightAnimMode::Linear, eFlightAnimMode::Burst}) {
    SCOPED_TRACE(static_cast<int>(mode));
    FlightScene scene;
    SendAnimData& data = scene.SendSettings();
    data.AnimMode = mode;
    // Both modes get a count of one, so whichever is chosen puts a single token in flight.
    data.LinearAnimMode.SendAmount = 1;
    data.BurstAnimMode.SendAmount = 1;
    data.BurstAnimMode.BurstRadius = 100.f;
    data.BurstAnimMode.RadiusThickness = 0.f;  // thrown exactly 100 out
    scene.Sender().Set(40);
    scene.Sender().Send({});
    ASSERT_EQ(scene.TokensInFlight(), 1);
    Engine::GameObject* token = PoolManagerBase::Instance().ActiveObjects[ePoolType::CollectableUI][0].Get();
    auto* rect = token->GetComponent<Engine::RectTransform>();
    auto* target = scene.Counter()->MoveTarget();
    auto* icon = scene.Sender().CollectableIcon();
    // Read before any frame runs, so this is where the token was placed and not a point on its
    // way.
    const Engine::Vector2 start = rect->ScreenPosition();
    EXPECT_NEAR(glm::distance(start, icon->ScreenPosition()), 0.f, 0.01f);  // leaves from the icon
    // Where the token is when it pays: the payment comes as it lands.
    Engine::Vector2 landedAt{-1.f};
    // No real size is negative, so a payment that never came cannot pass the check at the end.
    Engine::Vector2 landedSize{-1.f};
    Engine::SubscriptionSet landing;
    // Must be read during the payment: once landed, the token goes back to the pool, and its place
    // no longer tells where it paid.
    landing.Add(StorageManagerBase::OnCollectableAmountChanged, [&](eCollectableType, int, int) {
      landedAt = rect->ScreenPosition();
      landedSize = rect->Size();
    });
    // The first leg (0.1 s): the burst throws it 100 out, the linear flight drifts it 60 up.
    scene.RunSeconds(0.1);
    // The burst may go in any direction, so only its length is checked. The linear drift goes
    // straight up, so the exact point can be.
    if (mode == eFlightAnimMode::Burst)
      EXPECT_NEAR(glm::distance(start, rect->ScreenPosition()), 100.f, 1.f);
    else
      EXPECT_NEAR(glm::distance(start + Engine::Vector2(0.f, 60.f), rect->ScreenPosition()), 0.f, 1.f);
    scene.RunSeconds(1.0);
    EXPECT_EQ(scene.Coins(), 40);
    EXPECT_LT(glm::distance(landedAt, target->ScreenPosition()), 0.5f);
    // The token has also taken on the width of the target by the time it pays.
    EXPECT_NEAR(landedSize.x, target->Size().x, 0.01f);
  }
}

TEST(CollectableFlight, ASenderThatCannotFlyAddsAtOnceAndCompletesOnTheNextFrame) {
  struct Case {
    const char* name;
    FlightScene::Options options;
  };
  FlightScene::Options noCounter;
  noCounter.counter = false;
  FlightScene::Options noTokens;
  // Both settings are needed: with tokens made at wake there would be some to fly, and with a
  // template the pool could make more.
  noTokens.tokenTemplate = false;
  noTokens.pooledTokens = 0;
  for (const Case& c : {Case{"no counter to fly to", noCounter}, Case{"no token in the pool", noTokens}}) {
    SCOPED_TRACE(c.name);
    FlightScene scene(c.options);
    int completions = 0;
    scene.Sender().Set(90);
    scene.Sender().Send([&] { ++completions; });
    // The money is added inside Send, before any frame, so a reward is not lost when it cannot be
    // shown.
    EXPECT_EQ(scene.Coins(), 90);
    EXPECT_EQ(completions, 0);  // never inside the caller's own call
    scene.World().RunFrames(1);
    EXPECT_EQ(completions, 1);
    // More frames, to catch a callback or a payment that comes a second time.
    scene.RunSeconds(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scene.Coins(), 90);
  }
}

TEST(CollectableFlight, AnInterruptedSendStillPaysEveryShareAndCompletesOnce) {
  struct Case {
    const char* name;
    // Runs between two frames, with some tokens in the air and others yet to leave.
    std::function<void(FlightScene&)> interrupt;
  };
  const Case cases[] = {
      {"the sender's panel is closed mid-send", [](FlightScene& i_Scene) { i_Scene.Panel().SetActive(false); }},
      {"the pools take their tokens back (a game reset)",
       [](FlightScene&) { PoolManagerBase::Instance().OnCoreLoop_Reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlightScene scene;
    // Five tokens of 20 each.
    scene.SendSettings().LinearAnimMode.SendAmount = 5;
    scene.SendSettings().LinearAnimMode.DelayBetween = 0.1f;
    int completions = 0;
    scene.Sender().Set(100);
    scene.Sender().Send([&] { ++completions; });
    // Tokens leave at 0, 0.1 and 0.2 s. The interruption therefore meets 60 in the air and 40 not
    // yet sent, and both parts must still be paid.
    scene.RunSeconds(0.25);  // three tokens have left, none landed
    ASSERT_EQ(scene.Coins(), 0);
    c.interrupt(scene);
    scene.RunSeconds(2.0);
    EXPECT_EQ(scene.Coins(), 100);
    EXPECT_EQ(completions, 1);
  }
}

TEST(CollectableFlight, LandingHapticsRespectTheCooldownAndTheLastPlaysTheCompletionKind) {
  struct Case {
    const char* name;
    float delayBetween;
    float cooldown;
    std::vector<std::string> played;
  };
  // Landings 0.2 s apart outlast the cooldown of 0.05 s, so all three play. In one frame the
  // second and third fall inside it, so even the completion kind of the last one is dropped.
  const Case cases[] = {
      {"landings far apart", 0.2f, 0.05f, {"Selection", "Selection", "MediumImpact"}},
      {"landings in one frame: only the first", 0.f, 0.05f, {"Selection"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlightScene scene;
    // The scene sets the cooldown to zero; this test needs a real one.
    scene.Config().HUD.AnimationData.Haptics.HapticsCooldown = c.cooldown;
    scene.SendSettings().LinearAnimMode.SendAmount = 3;
    scene.SendSettings().LinearAnimMode.DelayBetween = c.delayBetween;
    scene.Sender().Set(30);
    scene.Sender().Send({});
    scene.RunSeconds(2.0);
    EXPECT_EQ(scene.PlayedHaptics(), c.played);
  }
}

TEST(CollectableFlight, TheShownAmountCountsDownAsTokensLeaveBeforeAnyLands) {
  FlightScene scene;
  scene.Sender().m_IsDecreaseSendAmount = true;
  scene.SendSettings().LinearAnimMode.SendAmount = 3;
  scene.SendSettings().LinearAnimMode.DelayBetween = 0.1f;
  scene.Sender().Set(90);
  EXPECT_EQ(scene.SenderText().GetText(), "90");
  scene.Sender().Send({});
  // The first token leaves inside Send, so its share of 30 is gone from the text before a frame
  // has run.
  EXPECT_EQ(scene.SenderText().GetText(), "60");
  // One delay of 0.1 s, so exactly one more token leaves.
  scene.RunSeconds(0.1);
  EXPECT_EQ(scene.SenderText().GetText(), "30");
  scene.RunSeconds(0.1);
  EXPECT_EQ(scene.SenderText().GetText(), "0");
  // The text has reached 0 at 0.2 s while no flight is over yet: what is shown and what is stored
  // move apart during a send.
  EXPECT_EQ(scene.Coins(), 0);
  scene.RunSeconds(1.0);
  EXPECT_EQ(scene.Coins(), 90);
}

TEST(CoinFlight, TheOlderSenderFliesAnExactCountOfCoinsToTheHudCounter) {
  struct Case {
    int coinsNumber, amount;
    std::vector<int> money;  // after each landing
  };
  // 90 / 4 gives 22 for three coins, and the last brings 24, so the totals run 22, 44, 66, 90. A
  // count of 0 still sends one coin with everything.
  for (const Case& c : {Case{4, 90, {22, 44, 66, 90}}, Case{0, 90, {90}}}) {
    SCOPED_TRACE(c.coinsNumber);
    FlightScene::Options options;
    // Switches the configuration to plain coins and adds the older sender, which is otherwise
    // null.
    options.coins = true;
    FlightScene scene(options);
    scene.Config().HUD.EarnObject.EarnObjectUIAnimData[eCoinSenderType::Default].LinearMode.CoinsNumber = c.coinsNumber;
    std::vector<int> money;
    Engine::SubscriptionSet changes;
    // This event carries the new total, unlike the collectable one, where the tests read the
    // earned share.
    changes.Add(StorageManagerBase::OnCoinsAmountChanged, [&](int i_Money) { money.push_back(i_Money); });
    int completions = 0;
    scene.OldCoinSender().SetCoins(c.amount);
    EXPECT_EQ(scene.CoinText().GetText(), "90");
    scene.OldCoinSender().SendCoins([&] { ++completions; });
    scene.RunSeconds(2.0);
    EXPECT_EQ(money, c.money);
    EXPECT_EQ(scene.Money(), 90);
    EXPECT_EQ(completions, 1);
  }
}

TEST(CollectableFlight, TheManagerFliesARewardFromAScreenPointThroughTheHudsSender) {
  FlightScene::Options options;
  // Called while the scene is being built, when the HUD already exists, so Find can return it and
  // the sender can be put beneath it.
  options.extra = [](Engine::Scene& i_Scene, Engine::GameObject&) {
    Engine::GameObject* hud = i_Scene.Find("HUD");
    FlightScene::MakeRect(i_Scene, "Collectable Sender", hud, {0.f, 0.f}, {40.f, 40.f})
        ->AddComponent<UniversalCollectableSender>();
  };
  FlightScene scene(options);
  scene.SendSettings().LinearAnimMode.SendAmount = 3;
  UniversalCollectableSender* sender = CollectableManager::Instance().CollectableSender();
  // Stops the test here, since the pointer is used below.
  ASSERT_NE(sender, nullptr);
  int completions = 0;
  CollectableManager::Instance().SendCollectables(eCollectableType::Coin, 75, eCollectableSendAnimType::Default,
                                                  Engine::Vector3(200.f, 150.f, 0.f), true, [&] { ++completions; });
  // The sender is moved to the given point within the call, before any frame, so tokens start from
  // there.
  EXPECT_NEAR(glm::distance(sender->RectTransform()->ScreenPosition(), Engine::Vector2(200.f, 150.f)), 0.f, 0.5f);
  scene.RunSeconds(2.0);
  EXPECT_EQ(scene.Coins(), 75);
  EXPECT_EQ(completions, 1);
}

TEST(CounterReceiveBurst, IconsAreThrownWithinTheAngleLimitsAndTurnedWithinTheirOffset) {
  FlightScene::Options options;
  // More tokens than the nine icons needed, so a short pool cannot cut the burst.
  options.pooledTokens = 12;
  FlightScene scene(options);
  ReceiveAnimData& receive = scene.Config().HUD.AnimationData.ReceiveAnim[eCollectableReceiveAnimType::Default];
  // The scene turns this burst off because it shares the token pool with the flights; here it is
  // what is tested.
  receive.ShowMode = ReceiveAnimData::eShowMode::OnIncreaseAmount;
  ReceiveAnimData::BurstAnimData& burst = receive.IncreaseAnimMode;
  // A gain of 90 at 10 an icon gives nine, below the maximum of 15.
  burst.ItemCost = 10;
  burst.MaxAmount = 15;
  burst.IsLimitAngle = true;
  burst.AngleLimitMin = 80.f;  // upwards only
  burst.AngleLimitMax = 100.f;
  burst.RadiusThickness = 0.f;
  burst.IsRotate = true;
  burst.RotateOffsetMax = 30.f;
  // The money is added directly with no sender, so the tokens in the pool's active list are burst
  // icons only.
  StorageManagerBase::Instance().AddCollectable(eCollectableType::Coin, 90);
  // Long enough for the icons to move away from the origin, which gives them an angle, and short
  // enough that none is back in the pool.
  scene.World().RunFrames(3);
  auto& icons = PoolManagerBase::Instance().ActiveObjects[ePoolType::CollectableUI];
  ASSERT_EQ(icons.size(), 9u);
  const Engine::Vector2 origin = scene.Counter()->MoveTarget()->ScreenPosition();
  for (const auto& icon : icons) {
    const Engine::Vector2 moved = icon->GetComponent<Engine::RectTransform>()->ScreenPosition() - origin;
    // atan2 measures from the right-hand side, so straight up is 90 degrees, the middle of the
    // allowed range.
    const float degrees = glm::degrees(std::atan2(moved.y, moved.x));
    EXPECT_GE(degrees, 79.9f);
    EXPECT_LE(degrees, 100.1f);
    const Engine::Quaternion turn = icon->GetTransform().LocalRotation();
    // For a turn about z alone, twice atan2(z, w) is its angle. It may go either way, so the size
    // is compared, with 0.1 degrees left for rounding.
    EXPECT_LE(std::abs(glm::degrees(2.f * std::atan2(turn.z, turn.w))), 30.1f);
  }
  scene.RunSeconds(1.0);
  EXPECT_EQ(scene.TokensInFlight(), 0);  // back in the pool, adding nothing
  EXPECT_EQ(scene.Coins(), 90);
}


// Quick gains in a row burst only the icons the pool holds: decoration makes no new objects in
// the middle of play, and the money is all there.
TEST(CounterReceiveBurst, BurstsTakeOnlyTheIconsWaitingAndNeverGrowThePool) {
  FlightScene scene;  // four tokens
  ReceiveAnimData& receive = scene.Config().HUD.AnimationData.ReceiveAnim[eCollectableReceiveAnimType::Default];
  receive.ShowMode = ReceiveAnimData::eShowMode::OnIncreaseAmount;
  // A gain of 5 at 1 an icon asks for five and is cut to 3. Three gains want nine icons, but the
  // pool has four.
  receive.IncreaseAnimMode.ItemCost = 1;
  receive.IncreaseAnimMode.MaxAmount = 3;
  PoolManagerBase& pools = PoolManagerBase::Instance();
  for (int gain = 0; gain < 3; ++gain) {
    StorageManagerBase::Instance().AddCollectable(eCollectableType::Coin, 5);
    scene.World().RunFrames(1);
  }
  EXPECT_EQ(pools.ActiveObjects[ePoolType::CollectableUI].size(), 4u);
  EXPECT_EQ(pools.WaitingCount(ePoolType::CollectableUI), 0u);
  // Icons that found no token are given up, not queued: a queue would burst later, when the others
  // come back.
  EXPECT_EQ(scene.Counter()->PendingBurstIcons(), 0);
  scene.RunSeconds(1.0);
  EXPECT_EQ(pools.WaitingCount(ePoolType::CollectableUI), 4u);
  // Three gains of 5, in full, though only four icons were shown.
  EXPECT_EQ(scene.Coins(), 15);
}

}  // namespace
}  // namespace BrindleSDKSlim

