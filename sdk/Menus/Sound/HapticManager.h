#pragma once

#include "engine/Core/Component.h"
#include "sdk/Menus/Sound/eHapticType.h"

namespace BrindleSDKSlim {

// Plays haptic kinds through the platform's haptics when the build has haptics on (the managers
// root's IsHapticEnabled) and the player has not switched vibration off. It sits under the
// managers root and keeps no state: callers use the static calls.
class HapticManager : public Engine::Component {
 public:
  // i_DefaultToRegularVibrate: fall back to a plain vibration where a kind cannot be played;
  // i_AllowVibrationOnLegacyDevices: play on devices without a haptic engine too.
  static void Haptic(eHapticType i_Haptic, bool i_DefaultToRegularVibrate,
                     bool i_AllowVibrationOnLegacyDevices);
  static void Haptic(eHapticType i_Haptic) { Haptic(i_Haptic, false, true); }
};

}  // namespace BrindleSDKSlim
