#include "game/Gameplay/Targets/PowerUpRandomReward.h"

#include "engine/Core/Transform.h"
#include "engine/Math/Random.h"
#include "game/Gameplay/Targets/PowerUpAddDart.h"
#include "game/Gameplay/Targets/PowerUpExtraCurrency.h"
#include "game/Gameplay/Targets/PowerUpFireDarts.h"

namespace Popfall {

void PowerUpRandomReward::OnPowerUp() {
  switch (Engine::Random::Global().Range(1, 4)) {
    case k_FireDarts:
      PowerUpFireDarts::BoostAllDarts();
      break;
    case k_ExtraCurrency:
      PowerUpExtraCurrency::GiveReward(GetTransform().Position());
      break;
    default:
      PowerUpAddDart::AddDart(GetTransform().Position(), GetTransform().Forward());
      break;
  }
}

}  // namespace Popfall
