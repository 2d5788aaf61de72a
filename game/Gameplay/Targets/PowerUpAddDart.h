#pragma once

#include "engine/Core/MathTypes.h"
#include "game/Gameplay/Targets/PowerUpBase.h"

namespace Popfall {

// Adds a level 1 or 2 dart that flies with the others for the rest of the round.
class PowerUpAddDart : public PowerUpBase {
 public:
  static constexpr int k_MinLevel = 1;
  static constexpr int k_MaxLevelExclusive = 3;
  static constexpr float k_LaunchSpeed = 3.f;

  // Takes a dart from its pool at i_Position and sends it along i_Forward.
  static void AddDart(const Engine::Vector3& i_Position, const Engine::Vector3& i_Forward);

 protected:
  void OnPowerUp() override;
};

}  // namespace Popfall
