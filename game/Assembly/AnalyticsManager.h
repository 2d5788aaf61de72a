#pragma once

#include "sdk/Analytics/AnalyticsManagerBase.h"

namespace Popfall {

// The game's analytics manager; the SDK's events are all it sends.
class AnalyticsManager : public BrindleSDKSlim::AnalyticsManagerBase {};

}  // namespace Popfall
