#pragma once

#include "sdk/Menus/Sound/SoundManagerBase.h"

namespace Popfall {

// The game's sound manager: the SDK's as it is.
class SoundManager : public BrindleSDKSlim::SoundManagerBase {};

}  // namespace Popfall
