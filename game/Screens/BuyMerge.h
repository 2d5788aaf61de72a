#pragma once

#include "game/Screens/BuyButton.h"

namespace Popfall {

// Buys one merge: charges its price and counts the purchase.
class BuyMerge : public BuyButton {
 public:
  void UpdateButton() override;
  void Buy() override;
};

}  // namespace Popfall
