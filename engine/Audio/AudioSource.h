#pragma once

#include <memory>
#include <vector>

#include "engine/Audio/AudioBackend.h"
#include "engine/Core/Component.h"

namespace Engine {

class AudioBackend;

// Plays clips through the world's audio system: one main clip (Play / Stop / Pause, optionally
// looping) plus any number of overlapping one-shots. Volume, pitch and mute apply to all of
// them, also while they play. Disabling the component stops everything it plays.
class AudioSource : public Component {
 public:
  // Room for this many overlapping one-shots is made with the source, so a burst of them
  // (a wave of pops) allocates nothing in play.
  static constexpr std::size_t k_OneShotRoom = 16;

  AudioSource() { m_OneShots.reserve(k_OneShotRoom); }

  const std::shared_ptr<const AudioClip>& GetClip() const { return m_Clip; }
  void SetClip(std::shared_ptr<const AudioClip> i_Clip);  // stops the main clip
  float GetVolume() const { return m_Volume; }
  void SetVolume(float i_Volume);  // clamped to 0..1
  float GetPitch() const { return m_Pitch; }
  void SetPitch(float i_Pitch);  // playback speed, kept above 0
  bool IsMuted() const { return m_Mute; }
  void SetMute(bool i_Mute);
  bool IsLooping() const { return m_Loop; }
  void SetLoop(bool i_Loop);
  bool GetPlayOnAwake() const { return m_PlayOnAwake; }
  void SetPlayOnAwake(bool i_PlayOnAwake) { m_PlayOnAwake = i_PlayOnAwake; }

  void Play();  // the main clip from its start
  void Stop();  // the main clip and every one-shot
  void Pause();
  void UnPause();
  void PlayOneShot(std::shared_ptr<const AudioClip> i_Clip, float i_VolumeScale = 1.f);
  // True while the main clip or a one-shot sounds (not while paused).
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct OneShot {
    VoiceId voice = k_NoVoice;
    float volumeScale = 1.f;
  };
  VoiceParams MainParams() const;
  VoiceParams OneShotParams(float i_Scale) const;
  void ApplyParams();
  void PruneOneShots(AudioBackend& i_Backend);
  static AudioBackend* Backend();

  std::shared_ptr<const AudioClip> m_Clip;
  float m_Volume = 1.f;
  float m_Pitch = 1.f;
  bool m_Mute = false;
  bool m_Loop = false;
  bool m_PlayOnAwake = true;
  VoiceId m_Main = k_NoVoice;
  std::vector<OneShot> m_OneShots;
};

}  // namespace Engine
