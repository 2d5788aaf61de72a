/*
 * Pays a landed coin token's cost into the stored coin amount.
 */
#include "sdk/Collectables/EarnCoinUI.h"

#include "sdk/Storage/StorageManagerBase.h"
#include "sdk/Storage/StoredInt.h"

namespace BrindleSDKSlim {

void EarnCoinUI::AddCoins(int i_Amount) {
  if (StorageManagerBase::IsInstanceNull()) return;
  StorageManagerBase& storage = StorageManagerBase::Instance();
  // The sum is formed in long long, since two large ints could overflow before SaturateToInt gets
  // to limit them.
  storage.SetCoinsAmount(SaturateToInt(static_cast<long long>(storage.CoinsAmount()) + i_Amount));
}

void EarnCoinUI::PayOut() { AddCoins(CoinCost); }

}  // namespace BrindleSDKSlim
