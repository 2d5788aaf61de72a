/*
 * Sells a single level-1 dart: the economy settles the purchase first, then the board, the
 * listeners and the saved data follow in that order.
 */
#include "game/Screens/BuyDart.h"

#include <string>

#include "engine/UI/Text.h"
#include "game/Economy/EconomyHandler.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Grid/DartDataStorage.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"

namespace Popfall {

void BuyDart::UpdateButton() {
  if (!ManagersExist()) return;
  EconomyHandler& economy = EconomyHandler::Instance();
  if (m_PriceText) m_PriceText->SetText(" " + std::to_string(economy.NextDartPrice()));
  const Level* board = Level::Current();
  if (m_BuyButton) m_BuyButton->SetInteractable(board && board->CanAddDart() && economy.CanAffordDart());
}

void BuyDart::Buy() {
  if (!ManagersExist()) return;
  EconomyHandler& economy = EconomyHandler::Instance();
  // A refusal only refreshes the button; nothing is added, announced or saved.
  if (!economy.BuyDart()) {
    UpdateButton();
    return;
  }
  // Added before the events, so their listeners count the board with the new dart.
  if (Level* board = Level::Current()) board->AddDart(1);
  economy.MadeAButtonPurchase();
  economy.OnMoneyChange.Raise();
  OnDartBuy.Raise();
  DartDataStorage::SaveDartData();
}

}  // namespace Popfall
