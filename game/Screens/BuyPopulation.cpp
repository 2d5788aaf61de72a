/*
 * Sells population steps and shows how full the board is, as darts against the stored population
 * count. The same refresh serves the price, the count and the end state in which no further step
 * can be added.
 */
#include "game/Screens/BuyPopulation.h"

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/UI/Text.h"
#include "game/Economy/EconomyHandler.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Foundation/NamedChild.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"

namespace Popfall {

// The base call finds the button and the price; without it both would stay null. Awake reaches
// this override through the virtual call.
void BuyPopulation::SetRefs() {
  BuyButton::SetRefs();
  m_PopulationText = BrindleSDKSlim::NamedChild<Engine::Text>(GetGameObject(), "Population");
}

void BuyPopulation::UpdateButton() {
  if (!ManagersExist()) return;
  EconomyHandler& economy = EconomyHandler::Instance();
  const Level* board = Level::Current();
  if (m_PriceText) m_PriceText->SetText(" " + std::to_string(economy.NextPopulationPrice()));
  if (m_PopulationText) {
    const std::size_t darts = board ? board->Darts().size() : 0;
    // With 3 darts and a population of 5 this reads "3/5"; without a board the first number is 0.
    m_PopulationText->SetText(std::to_string(darts) + "/" +
                              std::to_string(StorageManager::Instance().PopulationCount()));
  }
  if (board && board->CanAddPopulation()) {
    if (m_BuyButton) m_BuyButton->SetInteractable(economy.CanAffordPopulation());
    return;
  }
  if (m_BuyButton) m_BuyButton->SetInteractable(false);
  // Replaces the price written above, so this must come after it.
  if (m_PriceText) m_PriceText->SetText(k_MaxText);
}

void BuyPopulation::Buy() {
  if (!ManagersExist()) return;
  EconomyHandler& economy = EconomyHandler::Instance();
  if (!economy.BuyPopulation()) {
    UpdateButton();
    return;
  }
  economy.MadeAButtonPurchase();
  economy.OnMoneyChange.Raise();
}

}  // namespace Popfall
