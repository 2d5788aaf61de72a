/*
 * Changes the coin balance and runs the purchases of darts, population steps and merges. The
 * balance and the purchase counts live in StorageManager, while the next prices are cached here
 * and derived from those counts. A purchase checks affordability and its own limits, then charges,
 * raises its count, recomputes its price and announces the change again. Code that alters the
 * counts elsewhere must call UpdatePrices, or the cached prices go stale.
 */
#include "game/Economy/EconomyHandler.h"

#include <algorithm>
#include <optional>

#include "engine/Core/Log.h"
#include "game/Config/GameConfig.h"
#include "game/Gameplay/Board/BoardEvents.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Grid/DartDataStorage.h"
#include "game/Gameplay/Grid/MergeGrid.h"
#include "game/Gameplay/Grid/MergePair.h"
#include "game/Sound/SoundEffects.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Storage/StoredInt.h"

namespace Popfall {

namespace {

using BrindleSDKSlim::eCollectableType;

using BrindleSDKSlim::SaturateToInt;

// A price is never below zero: buying never pays, whatever the tuning or the stored counts say.
int Price(long long i_Value) { return std::max(SaturateToInt(i_Value), 0); }

void PlayPurchaseSound() { SoundEffects::Play(GameConfig::Instance().GamePlay.PurchaseSound); }

}  // namespace

void EconomyHandler::OnAwakeEvent() {
  const StorageManager& storage = StorageManager::Instance();
  // No coins and no dart ever bought counts as a new game and earns StartMoney. A player who spent
  // everything on darts has a bought count above 0 and gets nothing.
  if (Money() == 0 && storage.BoughtDartCount() == 0) {
    AddMoney(GameConfig::Instance().GamePlay.StartMoney);
  } else {
    AddMoney(0);  // rewrites the same amount so every money listener refreshes
  }
  UpdatePrices();
}

void EconomyHandler::OnEnableEvent() {
  // The callbacks capture this, so OnDisableEvent has to drop them before the handler goes away.
  m_Subscriptions.Add(BoardEvents::OnMoneyEarned, [this](long long i_Amount) { AddMoney(i_Amount); });
  m_Subscriptions.Add(BoardEvents::OnLevelBoardLoaded, [this] { UpdatePrices(); });
}

void EconomyHandler::OnDisableEvent() { m_Subscriptions.Clear(); }

int EconomyHandler::Money() { return StorageManager::Instance().CoinsAmount(); }

void EconomyHandler::AddMoney(long long i_Amount) {
  StorageManager::Instance().AddCollectable(eCollectableType::Coin, i_Amount);
  OnMoneyChange.Raise();
}

void EconomyHandler::SpendMoney(long long i_Amount) {
  StorageManager::Instance().AddCollectable(eCollectableType::Coin, -i_Amount);
  OnMoneyChange.Raise();
}

// These tests use the cached prices, which start at 0, so before the first UpdatePrices a balance
// of zero already passes.
bool EconomyHandler::CanAffordDart() const { return Money() >= m_NextDartPrice; }
bool EconomyHandler::CanAffordPopulation() const { return Money() >= m_NextPopulationPrice; }
bool EconomyHandler::CanAffordMerge() const { return Money() >= m_NextMergePrice; }

bool EconomyHandler::BuyDart() {
  if (!CanAffordDart()) return false;
  Level* level = Level::Current();
  if (!level || !level->CanAddDart()) {
    Engine::Log::Warn("dart purchase refused: the board cannot take another dart");
    return false;
  }
  // The row update comes before the charge so a grid with no free cell left refuses for free.
  if (MergeGrid* grid = level->MergeGrid()) grid->UpdateRows(1);
  // Searched after the row update, so a cell in a newly added row counts as free.
  if (!level->FindFreeCell()) {
    Engine::Log::Warn("dart purchase refused: no free cell in the merge grid");
    return false;
  }
  // Has to precede UpdateDartPrice, which replaces m_NextDartPrice with the price of the following
  // dart. Listeners notified by this call still see the old price and count.
  SpendMoney(m_NextDartPrice);
  StorageManager& storage = StorageManager::Instance();
  // The 1LL makes the sum 64-bit, so a count at the int maximum saturates instead of overflowing.
  storage.SetDartCount(SaturateToInt(storage.DartCount() + 1LL));
  storage.SetBoughtDartCount(SaturateToInt(storage.BoughtDartCount() + 1LL));
  UpdateDartPrice();
  OnMoneyChange.Raise();  // again, so the buttons refresh with the new price
  PlayPurchaseSound();
  return true;
}

bool EconomyHandler::BuyPopulation() {
  if (!CanAffordPopulation()) return false;
  StorageManager& storage = StorageManager::Instance();
  // The >= also refuses when a stored count lies above a MaxPopulation that has since been
  // lowered.
  if (storage.PopulationCount() >= GameConfig::Instance().GamePlay.MaxPopulation) {
    Engine::Log::Warn("population purchase refused: already at the maximum");
    return false;
  }
  SpendMoney(m_NextPopulationPrice);
  storage.SetPopulationCount(SaturateToInt(storage.PopulationCount() + 1LL));
  UpdatePopulationPrice();
  OnMoneyChange.Raise();
  PlayPurchaseSound();
  return true;
}

bool EconomyHandler::BuyMerge() {
  if (!CanAffordMerge()) return false;
  const Level* level = Level::Current();
  // Without a level the pair stays empty, so the refusal below covers that case too.
  const std::optional<MergePair> pair = level ? MergePair::FindLowest(*level) : std::nullopt;
  // The merge starts before the charge, so a purchase that cannot merge costs nothing.
  if (!pair || !pair->Start()) {
    Engine::Log::Warn("merge purchase refused: no two darts on the board can merge");
    return false;
  }
  SpendMoney(m_NextMergePrice);
  StorageManager& storage = StorageManager::Instance();
  storage.SetMergeCount(SaturateToInt(storage.MergeCount() + 1LL));
  UpdateMergePrice();
  OnMoneyChange.Raise();
  PlayPurchaseSound();
  return true;
}

DartController* EconomyHandler::BuyAndPlaceDart() {
  if (!BuyDart()) return nullptr;
  // BuyDart succeeds only with a current level and a free cell, and the money is already spent by
  // now.
  Level* level = Level::Current();
  DartController* dart = level ? level->AddDart(1) : nullptr;
  OnMoneyChange.Raise();
  // Saved after the placement so that the stored layout includes the new dart.
  DartDataStorage::SaveDartData();
  return dart;
}

void EconomyHandler::MadeAButtonPurchase() {
  // Does nothing when there is no ads manager.
  if (auto* ads = BrindleSDKSlim::AdsManagerBase::TryInstance()) ads->TryShowInterstitial(false);
}

void EconomyHandler::UpdatePrices() {
  UpdateDartPrice();
  UpdatePopulationPrice();
  UpdateMergePrice();
}

void EconomyHandler::UpdateDartPrice() {
  const auto& tuning = GameConfig::Instance().GamePlay;
  // A long long operand makes the product below 64-bit, so it cannot wrap before the cap applies.
  // With base 100, step 50 and cap 1500, 3 bought darts give 250, and from 28 on the price stays
  // at 1500.
  const long long bought = StorageManager::Instance().BoughtDartCount();
  m_NextDartPrice =
      Price(std::min<long long>(tuning.DartBasePrice + tuning.DartUpgradeCost * bought, tuning.MaxDartPrice));
}

void EconomyHandler::UpdatePopulationPrice() {
  const auto& tuning = GameConfig::Instance().GamePlay;
  // A fresh game has no population yet: it prices as the start value, never below the base price.
  const long long steps = std::max<long long>(
      static_cast<long long>(StorageManager::Instance().PopulationCount()) - tuning.MinPopulationAtStart, 0);
  // With a base and step of 1000 and a start value of 3, a population of 5 is two steps up and
  // costs 3000.
  m_NextPopulationPrice = Price(tuning.PopulationBasePrice + tuning.PopulationUpgradeCost * steps);
}

void EconomyHandler::UpdateMergePrice() {
  const auto& tuning = GameConfig::Instance().GamePlay;
  const long long merges = StorageManager::Instance().MergeCount();
  // Unlike the dart price this has no tuned cap, only the int range: with 200 and 100, ten merges
  // give 1200.
  m_NextMergePrice = Price(tuning.MergeBasePrice + tuning.MergeUpgradeCost * merges);
}

}  // namespace Popfall
