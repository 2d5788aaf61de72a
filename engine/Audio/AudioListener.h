#pragma once

namespace Engine {

// The current world's listener: master volume, mute and pause of every sound. Without an audio
// system, reads give the defaults and writes are dropped.
class AudioListener {
 public:
  static float Volume();
  static void SetVolume(float i_Volume);  // clamped to 0..1
  static bool IsMuted();
  static void SetMuted(bool i_Muted);
  static bool IsPaused();
  static void SetPaused(bool i_Paused);
};

}  // namespace Engine
