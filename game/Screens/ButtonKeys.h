#pragma once

#include "engine/Core/Component.h"

namespace BrindleSDKSlim {
class ExtendedButton;
}

namespace Popfall {

// Desktop conveniences that press the on-screen buttons: Space or Enter the start button, D the
// buy-dart button. A key does what a tap on its button does, and nothing while the button is
// hidden or not interactable.
class ButtonKeys : public Engine::Component {
 public:
  void Update() override;

  // The welcome screen's buttons while it is open, else null.
  static BrindleSDKSlim::ExtendedButton* StartButton();
  static BrindleSDKSlim::ExtendedButton* PurchaseButton(const char* i_Name);
  // A press and a release on the button, as a finger gives it; false when it takes no press.
  static bool Press(BrindleSDKSlim::ExtendedButton* i_Button);
  static bool StartRoundLikeButton() { return Press(StartButton()); }
  static bool BuyDartLikeButton() { return Press(PurchaseButton("Buy Dart")); }
};

}  // namespace Popfall
