#include "game/Gameplay/Targets/PowerUpFireDarts.h"

#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Gameplay/Targets/CurrentLevelBoard.h"

namespace Popfall {

void PowerUpFireDarts::BoostAllDarts() {
  Level* level = CurrentLevelBoard("PowerUpFireDarts");
  if (!level) return;
  // Boosting leaves the list of darts alone, so it is walked in place.
  for (const auto& dart : level->Darts())
    if (dart) dart->ActivateBoost();
}

void PowerUpFireDarts::OnPowerUp() { BoostAllDarts(); }

}  // namespace Popfall
