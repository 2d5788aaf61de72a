#include "game/Gameplay/Targets/PowerUpExtraCurrency.h"

#include "engine/Core/Transform.h"
#include "game/Config/GameConfig.h"
#include "game/Economy/EconomyHandler.h"

namespace Popfall {

void PowerUpExtraCurrency::GiveReward(const Engine::Vector3& /*i_Position*/) {
  EconomyHandler::Instance().AddMoney(GameConfig::Instance().GamePlay.PowerUpCurrencyReward);
  // The earn message at i_Position joins here with the collectables feature.
}

void PowerUpExtraCurrency::OnPowerUp() { GiveReward(GetTransform().Position()); }

}  // namespace Popfall
