#pragma once

#include "sdk/Menus/Screens/MenuScreenBase.h"

namespace Popfall {

// The overlay of a round; the base screen does all it needs.
class Screen_Gameplay : public BrindleSDKSlim::MenuScreenBase {};

}  // namespace Popfall
