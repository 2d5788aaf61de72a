#pragma once

#include "engine/Core/Ref.h"
#include "game/Screens/BuyButton.h"

namespace Popfall {

// Buys one more population step; shows the darts on the board against the population.
class BuyPopulation : public BuyButton {
 public:
  static constexpr const char* k_MaxText = "MAX";

  Engine::Text* PopulationText() const { return m_PopulationText.Get(); }

  void SetRefs() override;
  void UpdateButton() override;
  void Buy() override;

 private:
  Engine::Ref<Engine::Text> m_PopulationText;
};

}  // namespace Popfall
