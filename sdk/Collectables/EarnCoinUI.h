#pragma once

#include "sdk/Collectables/EarnObjectUI.h"

namespace BrindleSDKSlim {

// An older coin token: it adds CoinCost to the money as it lands.
class EarnCoinUI : public EarnObjectUI {
 public:
  int CoinCost = 0;

  // Adds to the money, saturating.
  static void AddCoins(int i_Amount);

 protected:
  int CarriedValue() const override { return CoinCost; }
  void PayOut() override;
};

}  // namespace BrindleSDKSlim
