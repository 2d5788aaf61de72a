#pragma once

#include "engine/Core/Event.h"
#include "sdk/Foundation/Singleton.h"

namespace Popfall {

class DartController;

// Money and the three purchases (a dart, a population step, a merge) with their prices.
class EconomyHandler : public BrindleSDKSlim::Singleton<EconomyHandler> {
 public:
  // After every money change and every successful purchase.
  Engine::Event<> OnMoneyChange;
  // Declared; nothing raises it.
  Engine::Event<> OnIncomePerSecondChange;

  static EconomyHandler& Instance() { return Singleton<EconomyHandler>::Instance(); }

  int NextDartPrice() const { return m_NextDartPrice; }
  int NextPopulationPrice() const { return m_NextPopulationPrice; }
  int NextMergePrice() const { return m_NextMergePrice; }

  void AddMoney(long long i_Amount);
  // No affordability test here: callers test first.
  void SpendMoney(long long i_Amount);
  bool CanAffordDart() const;
  bool CanAffordPopulation() const;
  bool CanAffordMerge() const;

  // Charges for a dart and grows the grid for it; false, with nothing charged, when it cannot be
  // afforded or the board has no room for it. The caller places the dart (AddDart(1)) and saves.
  bool BuyDart();
  // Only while "PopulationCount" is below MaxPopulation.
  bool BuyPopulation();
  // Merges the lowest pair of equal darts resting in the grid (MergePair) and charges for it; false,
  // with nothing charged, when it cannot be afforded or no two darts can merge.
  bool BuyMerge();
  // BuyDart, then a level-1 dart in the first free cell and the layout saved; the placed dart or null.
  DartController* BuyAndPlaceDart();
  // Called by the purchase buttons after a purchase went through: a pause in play where an
  // interstitial may come, if the ads manager's pacing lets one through.
  void MadeAButtonPurchase();
  void UpdatePrices();

 protected:
  void OnAwakeEvent() override;
  // Money the board earns arrives here, and a new level's board refreshes the prices.
  void OnEnableEvent() override;
  void OnDisableEvent() override;

 private:
  static int Money();
  void UpdateDartPrice();
  void UpdatePopulationPrice();
  void UpdateMergePrice();

  int m_NextDartPrice = 0;
  int m_NextPopulationPrice = 0;
  int m_NextMergePrice = 0;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
