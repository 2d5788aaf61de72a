/*
 * Keeps the counter on the stored coin amount while enabled; the first value is set without a pop,
 * being no change.
 */
#include "game/Screens/CoinUpdater.h"

#include "game/Storage/StorageManager.h"

namespace Popfall {

void CoinUpdater::OnEnable() {
  m_Subscriptions.Add(StorageManager::OnCoinsAmountChanged,
                      [this](int i_Amount) { SetCollectableValue(i_Amount, AutoPopAnimation); });
  SetCollectableValue(StorageManager::Instance().CoinsAmount(), false);
}

void CoinUpdater::OnDisable() { m_Subscriptions.Clear(); }

}  // namespace Popfall
