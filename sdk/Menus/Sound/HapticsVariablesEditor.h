#pragma once

#include "engine/Data/ConfigReader.h"
#include "sdk/Menus/Sound/eHapticType.h"

namespace BrindleSDKSlim {

// The haptics record of the game configuration. Its ready flag is one cooldown shared by every
// gameplay haptic, so pops and merges in quick succession do not pile up.
class HapticsVariablesEditor {
 public:
  float m_DelayBetweenHaptics = 0.1f;  // seconds of real time
  bool m_IsHapticReady = true;

  // Plays the kind through the haptic manager unless a haptic played less than
  // m_DelayBetweenHaptics ago; a skipped haptic is dropped, not queued.
  void PlayHaptic(eHapticType i_HapticToPlay);

  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace BrindleSDKSlim
