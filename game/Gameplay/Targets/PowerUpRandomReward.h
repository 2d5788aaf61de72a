#pragma once

#include "game/Gameplay/Targets/PowerUpBase.h"

namespace Popfall {

// One of the other kinds' effects, chosen at random, at its own position and facing.
class PowerUpRandomReward : public PowerUpBase {
 public:
  // 3: fire darts, 2: extra currency, otherwise (1): add a dart.
  static constexpr int k_FireDarts = 3;
  static constexpr int k_ExtraCurrency = 2;

 protected:
  void OnPowerUp() override;
};

}  // namespace Popfall
