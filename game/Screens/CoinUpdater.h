#pragma once

#include "engine/Core/Event.h"
#include "sdk/Collectables/CoinContainer.h"

namespace Popfall {

// The older money counter of the HUD, used when collectables are switched off: it follows the
// game's coin event and pops its icon on every change, without a burst.
class CoinUpdater : public BrindleSDKSlim::CoinContainer {
 public:
  bool AutoPopAnimation = true;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
