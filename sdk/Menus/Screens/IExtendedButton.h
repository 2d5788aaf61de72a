#pragma once

namespace BrindleSDKSlim {

// What a screen asks of its extended buttons: the toolkit buttons (Engine::Button) that also
// implement this. A screen resets them when it starts closing, so that its next opening wires
// them afresh, and blocks or unblocks them together with its plain buttons.
class IExtendedButton {
 public:
  virtual ~IExtendedButton() = default;

  // Back to the idle state: no handlers, not interactable, look unchanged.
  virtual void ResetState() = 0;
  virtual void SetInteractable(bool i_Value) = 0;
};

}  // namespace BrindleSDKSlim
