#pragma once

#include <string_view>

namespace Engine {

// A vibration: SDL rumble where the device has one; always recorded by the platform services
// (PlatformServices::PlayedHaptics), so headless runs and tests can read what was played.
class Haptics {
 public:
  // i_DurationMs >= 0; i_Strength 0..1 (clamped); i_Kind names the haptic in the record and the log.
  static void Play(int i_DurationMs, float i_Strength, std::string_view i_Kind = {});
};

}  // namespace Engine
