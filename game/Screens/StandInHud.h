#pragma once

#include "engine/Core/Component.h"

namespace Engine {
class Scene;
class Text;
}  // namespace Engine

namespace Popfall {

// One line across the top of the screen until the HUD and its buttons exist: the coins, and in
// the merge phase the next dart's price with the keys that stand in for the buy and start buttons.
// The text is rebuilt only when something it shows has changed.
class StandInHud : public Engine::Component {
 public:
  static constexpr int k_SortingOrder = 100;

  // The canvas with the line, in the scene's root.
  static StandInHud& Build(Engine::Scene& i_Scene);

  void SetLabel(Engine::Text* i_Label) { m_Label = i_Label; }
  void Update() override;

 private:
  struct Shown {
    long long coins = -1;
    int price = -1;
    bool isMergePhase = false;
    bool canBuy = false;
    bool operator==(const Shown&) const = default;
  };
  static Shown Current();

  Engine::Text* m_Label = nullptr;
  Shown m_Shown;
};

}  // namespace Popfall
