#pragma once

#include "game/Gameplay/Targets/PowerUpBase.h"

namespace Popfall {

// Boosts every dart of the board.
class PowerUpFireDarts : public PowerUpBase {
 public:
  static void BoostAllDarts();

 protected:
  void OnPowerUp() override;
};

}  // namespace Popfall
