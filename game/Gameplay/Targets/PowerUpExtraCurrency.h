/*
 * Declares a pick-up whose payout is static, so a random gift can pay it too.
 */
#pragma once

#include "engine/Core/MathTypes.h"
#include "game/Gameplay/Targets/PowerUpBase.h"

namespace Popfall {

// Pays the extra-currency reward.
class PowerUpExtraCurrency : public PowerUpBase {
 public:
  static void GiveReward(const Engine::Vector3& i_Position);

 protected:
  void OnPowerUp() override;
};

}  // namespace Popfall
