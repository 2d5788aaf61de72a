/*
 * Sells a merge through the economy and keeps the button in step with the price and the grid. The
 * purchase code here does not touch the board itself; it only reports the purchase and raises the
 * money event.
 */
#include "game/Screens/BuyMerge.h"

#include <string>

#include "engine/UI/Text.h"
#include "game/Economy/EconomyHandler.h"
#include "game/GameFlow/LevelManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Grid/MergePair.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"

namespace Popfall {

void BuyMerge::UpdateButton() {
  if (LevelManager::IsInstanceNull() || EconomyHandler::IsInstanceNull()) return;
  EconomyHandler& economy = EconomyHandler::Instance();
  if (m_PriceText) m_PriceText->SetText(" " + std::to_string(economy.NextMergePrice()));
  const Level* board = Level::Current();
  // The pair search stands last, so it runs only with a board present and the merge affordable.
  if (m_BuyButton)
    m_BuyButton->SetInteractable(board && economy.CanAffordMerge() &&
                                 MergePair::FindLowest(*board).has_value());
}

void BuyMerge::Buy() {
  if (EconomyHandler::IsInstanceNull()) return;
  EconomyHandler& economy = EconomyHandler::Instance();
  if (!economy.BuyMerge()) {
    UpdateButton();
    return;
  }
  economy.MadeAButtonPurchase();
  economy.OnMoneyChange.Raise();
}

}  // namespace Popfall
