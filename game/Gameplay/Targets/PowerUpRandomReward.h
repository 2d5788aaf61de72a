#pragma once

#include <optional>

#include "game/Gameplay/Targets/PowerUpBase.h"
#include "game/Gameplay/Targets/ePowerUpKind.h"

namespace Popfall {

// One of the other kinds' effects, chosen at random, at its own position and facing; the chosen
// kind's badge rises out of the gift (child "GiftReveal").
class PowerUpRandomReward : public PowerUpBase {
 public:
  // 3: fire darts, 2: extra currency, otherwise (1): add a dart.
  static constexpr int k_FireDarts = 3;
  static constexpr int k_ExtraCurrency = 2;

  // The kind the last pick-up gave, none before the first.
  std::optional<ePowerUpKind> LastGift() const { return m_LastGift; }

 protected:
  void OnPowerUp() override;

 private:
  std::optional<ePowerUpKind> m_LastGift;
};

}  // namespace Popfall
