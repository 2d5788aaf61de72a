#pragma once

#include "game/Screens/BuyButton.h"

namespace Popfall {

// Buys one merge: the lowest pair of equal darts in the grid merges as if one were dropped on the
// other. The button takes a tap only while the merge is affordable and some pair can merge.
class BuyMerge : public BuyButton {
 public:
  void UpdateButton() override;
  void Buy() override;
};

}  // namespace Popfall
