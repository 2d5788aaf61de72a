#pragma once

#include "sdk/Collectables/CollectableContainer.h"

namespace BrindleSDKSlim {

// The older money counter: found by the coin element names only, and its numbers are never
// shortened.
class CoinContainer : public CollectableContainer {
 public:
  void SetRefs() override;

 protected:
  bool ShortensBigNumbers() const override { return false; }
};

}  // namespace BrindleSDKSlim
