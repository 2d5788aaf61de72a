#pragma once

#include <cstdint>
#include <memory>

#include "engine/Audio/AudioClip.h"

namespace Engine {

// A playing instance of a clip. Ids are unique for the whole process, so an id kept past its
// voice (or handed to another back end) simply answers "not playing".
using VoiceId = std::uint64_t;
constexpr VoiceId k_NoVoice = 0;

struct VoiceParams {
  float gain = 1.f;   // already includes mute and the source's volume
  float pitch = 1.f;  // > 0; playback speed
  bool loop = false;
};

// What the audio system plays through: OpenAL on a device, or the silent back end.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts a voice; k_NoVoice (with one log line) when it cannot.
  virtual VoiceId Play(const std::shared_ptr<const AudioClip>& i_Clip, const VoiceParams& i_Params) = 0;
  virtual void Stop(VoiceId i_Voice) = 0;
  virtual void SetPaused(VoiceId i_Voice, bool i_Paused) = 0;
  virtual void SetParams(VoiceId i_Voice, const VoiceParams& i_Params) = 0;
  // True while the voice sounds (a paused or finished voice is not playing).
  virtual bool IsPlaying(VoiceId i_Voice) const = 0;
  virtual bool IsPaused(VoiceId i_Voice) const = 0;

  // Everything at once: application pause, listener volume.
  virtual void SetAllPaused(bool i_Paused) = 0;
  virtual void SetListenerGain(float i_Gain) = 0;

  // Called once per frame with the real seconds since the last call; frees finished voices.
  virtual void Update(double i_Seconds) = 0;

 protected:
  static VoiceId NextVoiceId();
};

}  // namespace Engine
