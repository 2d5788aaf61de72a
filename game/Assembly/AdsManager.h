#pragma once

#include "sdk/Ads/AdsManagerBase.h"

namespace Popfall {

// The game's ads manager; the SDK's does all it needs.
class AdsManager : public BrindleSDKSlim::AdsManagerBase {};

}  // namespace Popfall
