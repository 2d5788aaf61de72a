#pragma once

#include <string>

#include "engine/Core/Event.h"

namespace BrindleSDKSlim {

// Moments of the ads' own screens that analytics records (the debug panel opened, a promoted
// game's store page opened): category and action; analytics listens, the ads know nothing of it.
struct AdsLogEvents {
  static inline Engine::Event<const std::string&, const std::string&> OnLogEvent;
};

}  // namespace BrindleSDKSlim
