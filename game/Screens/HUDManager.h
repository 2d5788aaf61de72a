#pragma once

#include "sdk/Menus/HUD/HUDManagerBase.h"

namespace Popfall {

// The game's HUD: the input area's presses are the game's touch-down and touch-up.
class HUDManager : public BrindleSDKSlim::HUDManagerBase {
 protected:
  void InputDown() override;
  void InputUp() override;
};

}  // namespace Popfall
