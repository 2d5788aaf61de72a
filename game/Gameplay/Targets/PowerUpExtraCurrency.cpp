#include "game/Gameplay/Targets/PowerUpExtraCurrency.h"

#include "engine/Core/Transform.h"
#include "game/Config/GameConfig.h"
#include "game/Gameplay/Board/BoardEvents.h"

namespace Popfall {

void PowerUpExtraCurrency::GiveReward(const Engine::Vector3& /*i_Position*/) {
  BoardEvents::OnMoneyEarned.Raise(GameConfig::Instance().GamePlay.PowerUpCurrencyReward);
  // The earn message at i_Position joins here with the collectables feature.
}

void PowerUpExtraCurrency::OnPowerUp() { GiveReward(GetTransform().Position()); }

}  // namespace Popfall
