/*
 * Checks the number helpers and then the shop: what darts, population and merges cost, when a
 * purchase is refused, and what is left of the coins. A purchase compares the coins in Storage
 * with the current price, charges them, raises a stored count and works out the next price. Prices
 * are held between purchases, so a test that writes a count straight into storage calls
 * UpdatePrices, or writes it before Load. Refused purchases are checked for leaving coins and
 * counts as they were.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Math/AnimationCurve.h"
#include "game/Config/GameUtil.h"
#include "tests/support/BoardScene.h"

namespace Popfall::Testing {
namespace {

TEST(GameUtilTest, FormatBigNumberSwitchesToThousandsAndMillionsRoundingHalfAwayFromZero) {
  // Shortening starts at 10000, and negative numbers stay in full. Scaled values below 100 keep up
  // to two decimals, larger ones keep one, and trailing zeros are dropped: 12345 is 12.345 and
  // becomes 12.35k, while 123450 is 123.45 and becomes 123.5k. 99999 rounds up to 100k.
  const std::pair<long long, const char*> cases[] = {
      {0, "0"},        {9999, "9999"},       {10000, "10k"},          {12345, "12.35k"},
      {99999, "100k"}, {100000, "100k"},     {150000, "150k"},        {123450, "123.5k"},
      {1000000, "1M"}, {2500000, "2.5M"},    {1234567, "1.23M"},      {123456789, "123.5M"},
      {-5, "-5"},      {-250000, "-250000"}, {2147483647, "2147.5M"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(GameUtil::FormatBigNumber(number), text) << number;
}

TEST(GameUtilTest, NormalizeMapsBetweenRangesAndTheClampedFormStaysInside) {
  EXPECT_FLOAT_EQ(GameUtil::Normalize(5.f, 0.f, 10.f, 100.f, 200.f), 150.f);
  // The last two arguments are limits of their own, separate from the output range. Unclamped, 20
  // would map to 300 and -20 to -100; they stop at 180 and 100.
  EXPECT_FLOAT_EQ(GameUtil::NormalizeAndClamp(20.f, 0.f, 10.f, 100.f, 200.f, 100.f, 180.f), 180.f);
  EXPECT_FLOAT_EQ(GameUtil::NormalizeAndClamp(-20.f, 0.f, 10.f, 100.f, 200.f, 100.f, 180.f), 100.f);
  EXPECT_EQ(GameUtil::BoolToInt(true), 1);
  EXPECT_EQ(GameUtil::BoolToInt(false), 0);
}

// Incomes and lives come off curves; a value that lands a hair below a whole number is that number.
TEST(GameUtilTest, WholePartForgivesCurveRoundingButNotRealFractions) {
  // The line rises by 10 per unit, so health 3 should give 30, but float evaluation may land just
  // under it and plain truncation would then yield 29.
  const Engine::AnimationCurve income = Engine::AnimationCurve::Linear(1.f, 10.f, 11.f, 110.f);
  for (int health = 1; health <= 11; ++health)
    EXPECT_EQ(GameUtil::WholePart(income.Evaluate(static_cast<float>(health))), 10 * health) << health;
  EXPECT_EQ(GameUtil::WholePart(2.9f), 2);
  // The fraction is cut towards zero, so -2.9 becomes -2, not -3.
  EXPECT_EQ(GameUtil::WholePart(-2.9f), -2);
}

class EconomyTest : public BoardTest {
 protected:
  int Money() { return Storage().CoinsAmount(); }
  // Writes the stored coins directly, without raising the money change event.
  void SetMoney(int i_Amount) { Storage().SetCollectable(BrindleSDKSlim::eCollectableType::Coin, i_Amount); }
  // Level-1 darts up to i_Count on the board, so bought merges have pairs to take.
  void FillWithLevelOneDarts(std::size_t i_Count) {
    while (Board().Darts().size() < i_Count) ASSERT_NE(Board().AddDart(1), nullptr);
  }
};

TEST_F(EconomyTest, StartMoneyComesOnceAndOnlyBeforeTheFirstDartIsBought) {
  Load();
  EXPECT_EQ(Money(), Tuning().StartMoney);
  // Exactly the price, to show that the comparison includes equality.
  SetMoney(Economy().NextDartPrice());
  ASSERT_TRUE(Economy().CanAffordDart());
  ASSERT_TRUE(Economy().BuyDart());
  EXPECT_EQ(Money(), 0) << "exactly the price";
  // Coins are at zero again after the restart, but a dart has been bought, so the start money must
  // not be granted a second time.
  Restart();
  Load();
  EXPECT_EQ(Money(), 0);
}

TEST_F(EconomyTest, DartPricesGrowBy50UpToTheCapAndPurchasesCountUp) {
  Tuning().MaxPopulation = 100;
  // The formula's defaults, whatever the shipped tuning says.
  Tuning().DartBasePrice = 100;
  Tuning().DartUpgradeCost = 50;
  Tuning().MaxDartPrice = 1500;
  // Nine rows leave room for all 32 darts, so no purchase is refused for lack of a cell.
  Load({.balloons = {}, .gridRows = 9});
  SetMoney(std::numeric_limits<int>::max());
  std::vector<int> prices;
  for (int i = 0; i < 31; ++i) {
    prices.push_back(Economy().NextDartPrice());
    ASSERT_NE(Economy().BuyAndPlaceDart(), nullptr) << "purchase " << i;
  }
  EXPECT_EQ(prices[0], 100);
  EXPECT_EQ(prices[1], 150);
  // Purchase n costs 100 + 50 * n: 1450 at n = 27 and 1500 at n = 28. At n = 30 the formula would
  // give 1600, which the cap holds at 1500.
  EXPECT_EQ(prices[27], 1450);
  EXPECT_EQ(prices[28], 1500);
  EXPECT_EQ(prices[30], 1500);
  EXPECT_EQ(Storage().BoughtDartCount(), 31);
  // One more than the number bought, because the board starts with a dart.
  EXPECT_EQ(Storage().DartCount(), 32);
  EXPECT_EQ(Board().Darts().size(), 32u);
  EXPECT_EQ(Grid().ActiveRows().size(), 8u) << "a row for every four darts, grown before each purchase";
}

TEST_F(EconomyTest, PopulationPricesStartAtTheBaseOnAFreshGameAndStopAtTheMaximum) {
  Load();
  EXPECT_EQ(Storage().PopulationCount(), 3);
  Storage().SetPopulationCount(0);
  Economy().UpdatePrices();
  EXPECT_EQ(Economy().NextPopulationPrice(), 1000) << "never below the base price";
  // One coin short of the price, so the purchase must fail and take nothing.
  SetMoney(999);
  EXPECT_FALSE(Economy().BuyPopulation());
  EXPECT_EQ(Money(), 999);

  Storage().SetPopulationCount(3);
  Economy().UpdatePrices();
  SetMoney(100000);
  // Buys until refused. Five purchases take the count from 3 to the maximum, costing 15000 in
  // total.
  while (Economy().BuyPopulation()) {
  }
  EXPECT_EQ(Storage().PopulationCount(), Tuning().MaxPopulation);
  EXPECT_EQ(Money(), 100000 - (1000 + 2000 + 3000 + 4000 + 5000));
  EXPECT_FALSE(Economy().BuyPopulation()) << "at the maximum nothing is charged";
  EXPECT_EQ(Money(), 85000);
}

TEST_F(EconomyTest, MergePurchasesCostMoreEachTimeAndNeedAPairToMerge) {
  Load();
  // Six darts make three pairs. No frames run between the purchases, so every dart is still
  // merging when the fourth is tried.
  FillWithLevelOneDarts(6);
  SetMoney(10000);
  std::vector<int> prices;
  for (int i = 0; i < 3; ++i) {
    prices.push_back(Economy().NextMergePrice());
    ASSERT_TRUE(Economy().BuyMerge());
  }
  EXPECT_EQ(prices, (std::vector<int>{200, 300, 400}));
  EXPECT_EQ(Money(), 10000 - 900);
  EXPECT_EQ(Storage().MergeCount(), 3);
  EXPECT_FALSE(Economy().BuyMerge()) << "every dart is merging already";
  EXPECT_EQ(Money(), 10000 - 900);
  EXPECT_EQ(Storage().MergeCount(), 3);
}

TEST_F(EconomyTest, ADartPurchaseTheBoardCannotTakeChargesNothing) {
  struct Case {
    const char* what;
    int maxPopulation;
    int gridRows;
  };
  // A full board; and a board with room whose grid has no free cell even after the row update.
  for (const Case c : {Case{"full board", 8, 5}, Case{"no free cell", 20, 2}}) {
    SCOPED_TRACE(c.what);
    Tuning().MaxPopulation = c.maxPopulation;
    // The first case leaves darts and coins in the saved data, which would otherwise be loaded
    // into the second.
    Engine::Prefs::DeleteAll();
    Load({.balloons = {}, .gridRows = c.gridRows});
    while (Board().AddDart(1)) {
    }
    // Lets the grid open a row for one more dart, after which the second loop fills it. What
    // remains is limited either by the population or by the cells.
    Grid().UpdateRows(1);
    while (Board().AddDart(1)) {
    }
    SetMoney(5000);
    const int bought = Storage().BoughtDartCount();
    EXPECT_FALSE(Economy().BuyDart());
    EXPECT_EQ(Money(), 5000);
    EXPECT_EQ(Storage().BoughtDartCount(), bought);
  }
}

TEST_F(EconomyTest, ThePurchaseEventComesAfterTheNewPrice) {
  struct Case {
    const char* name;
    // Member pointers let one loop run the same check on all three kinds of purchase.
    bool (EconomyHandler::*buy)();
    int (EconomyHandler::*price)() const;
  };
  const Case cases[] = {{"dart", &EconomyHandler::BuyDart, &EconomyHandler::NextDartPrice},
                        {"population", &EconomyHandler::BuyPopulation, &EconomyHandler::NextPopulationPrice},
                        {"merge", &EconomyHandler::BuyMerge, &EconomyHandler::NextMergePrice}};
  Load();
  FillWithLevelOneDarts(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetMoney(100000);
    const int before = (Economy().*c.price)();
    // Not a possible price, so the comparison fails if the event is never raised.
    int seenPrice = -1;
    Engine::Subscription seen = Economy().OnMoneyChange.Add([&] { seenPrice = (Economy().*c.price)(); });
    ASSERT_TRUE((Economy().*c.buy)());
    Economy().OnMoneyChange.Remove(seen);
    EXPECT_GT((Economy().*c.price)(), before);
    EXPECT_EQ(seenPrice, (Economy().*c.price)())
        << "the last listener call sees the price after the purchase";
  }
}

// A purchase count stored negative (damaged) reads as none bought: the price is the base, and
// buying never pays; at the limit the count stays there.
TEST_F(EconomyTest, PurchaseCountsOutsideTheirRangeNeverMakeBuyingPay) {
  Tuning().MaxPopulation = 8;
  // Stored before Load, so the board and the prices are built from the damaged counts.
  Game().Prefs().SetInt("BoughtDartCount", -1000000);
  Game().Prefs().SetInt("MergeCount", -1000000);
  Game().Prefs().SetInt("PopulationCount", -1000000);
  Load();
  // Two pairs, one for each of the two merges bought below.
  FillWithLevelOneDarts(4);
  EXPECT_EQ(Economy().NextDartPrice(), Tuning().DartBasePrice);
  EXPECT_EQ(Economy().NextMergePrice(), Tuning().MergeBasePrice);
  EXPECT_GE(Economy().NextPopulationPrice(), Tuning().PopulationBasePrice);
  SetMoney(Economy().NextMergePrice());
  ASSERT_TRUE(Economy().BuyMerge());
  EXPECT_EQ(Money(), 0);

  // One more would overflow the count. The purchase must still go through, leave the count at the
  // limit and give a next price that has not wrapped below zero.
  Game().Prefs().SetInt("MergeCount", std::numeric_limits<int>::max());
  SetMoney(std::numeric_limits<int>::max());
  Economy().UpdatePrices();
  ASSERT_TRUE(Economy().BuyMerge());
  EXPECT_EQ(Storage().MergeCount(), std::numeric_limits<int>::max());
  EXPECT_GE(Economy().NextMergePrice(), 0);
}

TEST_F(EconomyTest, MoneyAdditionsSaturateInsteadOfWrapping) {
  Load();
  SetMoney(std::numeric_limits<int>::max() - 10);
  int changes = 0;
  Engine::Subscription counted = Economy().OnMoneyChange.Add([&changes] { ++changes; });
  // Only 10 below the limit, so a plain addition would wrap to a negative amount.
  Economy().AddMoney(1000);
  EXPECT_EQ(Money(), std::numeric_limits<int>::max());
  SetMoney(10);
  // Spending more than is there stops at zero instead of going into debt.
  Economy().SpendMoney(1000);
  EXPECT_EQ(Money(), 0);
  Economy().OnMoneyChange.Remove(counted);
  // One event for the addition and one for the spending, even though both amounts were cut short.
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace Popfall::Testing
