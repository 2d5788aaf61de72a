#pragma once

#include "engine/Core/Event.h"
#include "game/Screens/BuyButton.h"

namespace Popfall {

// Buys a level-1 dart into the first free cell.
class BuyDart : public BuyButton {
 public:
  // After a dart was bought (the welcome tutorial listens).
  Engine::Event<> OnDartBuy;

  void UpdateButton() override;
  void Buy() override;
};

}  // namespace Popfall
