/*
 * Raises the configured reward as earned money, then shows the same amount as a message at the
 * given position; a pick-up passes its own.
 */
#include "game/Gameplay/Targets/PowerUpExtraCurrency.h"

#include "engine/Core/Transform.h"
#include "game/Config/GameConfig.h"
#include "game/Gameplay/Board/BoardEvents.h"
#include "game/Gameplay/Targets/EarnMessage.h"

namespace Popfall {

void PowerUpExtraCurrency::GiveReward(const Engine::Vector3& i_Position) {
  BoardEvents::OnMoneyEarned.Raise(GameConfig::Instance().GamePlay.PowerUpCurrencyReward);
  ShowEarnMessage(GameConfig::Instance().GamePlay.PowerUpCurrencyReward, i_Position);
}

void PowerUpExtraCurrency::OnPowerUp() { GiveReward(GetTransform().Position()); }

}  // namespace Popfall
