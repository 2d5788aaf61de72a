#pragma once

#include <string_view>

namespace Popfall {

// The game's one-shot effects (merge, purchase, chest, power-up) by clip name, played on the sound
// manager's game source, so they follow the sound-effects mute.
class SoundEffects {
 public:
  // Nothing for an empty name; a name without a sound file logs one line.
  static void Play(std::string_view i_ClipName, float i_VolumeScale = 1.f);
};

}  // namespace Popfall
