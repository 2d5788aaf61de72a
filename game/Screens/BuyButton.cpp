/*
 * Binds a purchase button to the events that can change its price or availability, and leaves the
 * price and the purchase to the derived class. References are found once on awake; subscriptions
 * live only from enable to disable.
 */
#include "game/Screens/BuyButton.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Text.h"
#include "game/Economy/EconomyHandler.h"
#include "game/GameFlow/LevelManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Foundation/NamedChild.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"

namespace Popfall {

void BuyButton::Awake() { SetRefs(); }

void BuyButton::SetRefs() {
  m_BuyButton = BrindleSDKSlim::NamedChild<BrindleSDKSlim::ExtendedButton>(GetGameObject(), "Button");
  m_PriceText = BrindleSDKSlim::NamedChild<Engine::Text>(GetGameObject(), "Price Amount");
}

bool BuyButton::ManagersExist() {
  return !EconomyHandler::IsInstanceNull() && !StorageManager::IsInstanceNull() &&
         !LevelManager::IsInstanceNull();
}

void BuyButton::OnEnable() {
  m_EconomyHandler = EconomyHandler::TryInstance();
  if (m_BuyButton) m_BuyButton->Setup([this] { Buy(); });
  if (m_EconomyHandler) m_MoneySubscription = m_EconomyHandler->OnMoneyChange.Add([this] { UpdateButton(); });
  // Kept for OnDisable, which must unsubscribe from this same board even if another one is current
  // by then.
  m_Board = Level::Current();
  if (m_Board) {
    m_DartCountSubscription = m_Board->OnDartCountChange.Add([this] { UpdateButton(); });
    m_MergeSubscription = m_Board->OnMergePossibility.Add([this] { UpdateButton(); });
  }
  // Catches up with whatever changed while the button was disabled and not listening.
  UpdateButton();
}

void BuyButton::OnDisable() {
  if (m_EconomyHandler) m_EconomyHandler->OnMoneyChange.Remove(m_MoneySubscription);
  if (m_Board) {
    m_Board->OnDartCountChange.Remove(m_DartCountSubscription);
    m_Board->OnMergePossibility.Remove(m_MergeSubscription);
  }
  // Cleared so that a later disable without a board cannot reuse an old handle.
  m_MoneySubscription = {};
  m_DartCountSubscription = {};
  m_MergeSubscription = {};
  m_Board = nullptr;
}

}  // namespace Popfall
