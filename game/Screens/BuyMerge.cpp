#include "game/Screens/BuyMerge.h"

#include <string>

#include "engine/UI/Text.h"
#include "game/Economy/EconomyHandler.h"
#include "game/GameFlow/LevelManager.h"

namespace Popfall {

void BuyMerge::UpdateButton() {
  if (LevelManager::IsInstanceNull() || EconomyHandler::IsInstanceNull()) return;
  if (m_PriceText) m_PriceText->SetText(" " + std::to_string(EconomyHandler::Instance().NextMergePrice()));
}

void BuyMerge::Buy() {
  if (EconomyHandler::IsInstanceNull()) return;
  EconomyHandler& economy = EconomyHandler::Instance();
  if (!economy.BuyMerge()) {
    UpdateButton();
    return;
  }
  economy.OnMoneyChange.Raise();
}

}  // namespace Popfall
