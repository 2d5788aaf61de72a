#include "game/Gameplay/Targets/PowerUpFireDarts.h"

#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Gameplay/Targets/CurrentLevelBoard.h"

namespace Popfall {

void PowerUpFireDarts::BoostAllDarts() {
  Level* level = CurrentLevelBoard("PowerUpFireDarts");
  if (!level) return;
  // A copy: boosting must not be disturbed by the list changing.
  const auto darts = level->Darts();
  for (const auto& dart : darts)
    if (dart) dart->ActivateBoost();
}

void PowerUpFireDarts::OnPowerUp() { BoostAllDarts(); }

}  // namespace Popfall
