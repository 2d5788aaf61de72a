#pragma once

#include <string>

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace BrindleSDKSlim {

class Button_ClaimMoney_RV_1;

// The pictures of a claim widget (asset paths; an empty one draws a plain panel).
struct ClaimMoneyLook {
  std::string dial;    // the dial, its needle turning 10/120 of its height above its bottom centre
  std::string needle;  // pointing up, turning 10/110 of its height above its bottom
  std::string coin;
  std::string button;
  std::string play;  // the video mark on the button
};

// Builds the level-completed claim widget "Claim RV Button" (360 × 300) under i_Parent: the dial
// with its ×2 ×3 ×4 sectors between 60° and -60° and the needle "Reward Arrow" swinging across
// them, and below it the rewarded-video button "RV Button" showing the multiplied amount
// ("Coin Group Reward": "Coin Icon", "Coin Text"). Both coin senders sit on the widget, set to
// the claim's flight settings.
class ClaimMoneyTemplate {
 public:
  static Button_ClaimMoney_RV_1& Build(Engine::Scene& i_Scene, Engine::GameObject& i_Parent,
                                       const ClaimMoneyLook& i_Look);
};

}  // namespace BrindleSDKSlim
