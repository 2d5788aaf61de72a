#pragma once

#include "engine/Core/Event.h"

namespace BrindleSDKSlim {

// The consent screen's answer, for those below the screens that need it (the ads mediation).
// The consent screen raises OnConsentAnswered(true) when the player accepts.
struct ConsentEvents {
  static inline Engine::Event<bool> OnConsentAnswered;
};

}  // namespace BrindleSDKSlim
