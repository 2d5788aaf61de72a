/*
 * Turns a component's clip and settings into voices on the current world's back end. Play and
 * PlayOneShot start voices and keep their ids; the volume, pitch, mute and loop setters store a
 * value, then push fresh parameters to those voices through ApplyParams. A voice that ends by
 * itself leaves its id behind until a later call replaces or removes it, so the code relies on the
 * back ends ignoring ids they no longer hold.
 */
#include "engine/Audio/AudioSource.h"

#include <algorithm>

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"

namespace Engine {

namespace {
constexpr float k_MinPitch = 0.01f;
}

AudioBackend* AudioSource::Backend() {
  AudioSystem* audio = AudioSystem::Current();
  if (!audio) {
    // Static, so the warning appears once per process, not once per source or call.
    static bool warned = false;
    if (!warned) Log::Warn("audio: this world has no audio system; sources stay silent");
    warned = true;
    return nullptr;
  }
  return &audio->Backend();
}

// Mute is sent as gain 0, not as a pause: a muted clip keeps advancing and is heard further on
// when unmuted.
VoiceParams AudioSource::MainParams() const { return VoiceParams{m_Mute ? 0.f : m_Volume, m_Pitch, m_Loop}; }

// Never loops, so a one-shot ends by itself and can be pruned. Volume 0.5 with scale 0.5 gives
// gain 0.25.
VoiceParams AudioSource::OneShotParams(float i_Scale) const {
  return VoiceParams{m_Mute ? 0.f : m_Volume * i_Scale, m_Pitch, false};
}

void AudioSource::ApplyParams() {
  AudioBackend* backend = Backend();
  if (!backend) return;
  backend->SetParams(m_Main, MainParams());
  for (const OneShot& shot : m_OneShots) backend->SetParams(shot.voice, OneShotParams(shot.volumeScale));
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> i_Clip) {
  // The back end is asked for only if a voice was started, so choosing a clip beforehand logs no
  // missing-system warning.
  if (AudioBackend* backend = m_Main != k_NoVoice ? Backend() : nullptr) backend->Stop(m_Main);
  m_Main = k_NoVoice;
  m_Clip = std::move(i_Clip);
}

void AudioSource::SetVolume(float i_Volume) {
  m_Volume = std::clamp(i_Volume, 0.f, 1.f);
  ApplyParams();
}

void AudioSource::SetPitch(float i_Pitch) {
  m_Pitch = std::max(k_MinPitch, i_Pitch);
  ApplyParams();
}

void AudioSource::SetMute(bool i_Mute) {
  m_Mute = i_Mute;
  ApplyParams();
}

void AudioSource::SetLoop(bool i_Loop) {
  m_Loop = i_Loop;
  ApplyParams();
}

void AudioSource::Play() {
  AudioBackend* backend = Backend();
  if (!backend) return;
  // Stopping the old voice first keeps at most one main voice per source; losing its id would
  // leave it out of reach.
  backend->Stop(m_Main);
  m_Main = k_NoVoice;
  if (!m_Clip) {
    Log::Warn("audio source on '{}' has no clip to play", GetName());
    return;
  }
  m_Main = backend->Play(m_Clip, MainParams());
}

void AudioSource::Stop() {
  AudioBackend* backend = Backend();
  if (!backend) return;
  backend->Stop(m_Main);
  for (const OneShot& shot : m_OneShots) backend->Stop(shot.voice);
  m_Main = k_NoVoice;
  m_OneShots.clear();
}

void AudioSource::Pause() {
  if (AudioBackend* backend = Backend()) {
    backend->SetPaused(m_Main, true);
    for (const OneShot& shot : m_OneShots) backend->SetPaused(shot.voice, true);
  }
}

void AudioSource::UnPause() {
  if (AudioBackend* backend = Backend()) {
    backend->SetPaused(m_Main, false);
    for (const OneShot& shot : m_OneShots) backend->SetPaused(shot.voice, false);
  }
}

void AudioSource::PruneOneShots(AudioBackend& i_Backend) {
  std::erase_if(m_OneShots, [&](const OneShot& shot) {
    // A one-shot paused through Pause is not playing but must stay listed, or UnPause and Stop
    // could no longer reach it.
    return !i_Backend.IsPlaying(shot.voice) && !i_Backend.IsPaused(shot.voice);
  });
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> i_Clip, float i_VolumeScale) {
  AudioBackend* backend = Backend();
  if (!backend) return;
  if (!i_Clip) {
    Log::Warn("audio source on '{}': one-shot without a clip", GetName());
    return;
  }
  PruneOneShots(*backend);
  const float scale = std::max(0.f, i_VolumeScale);
  const VoiceId voice = backend->Play(i_Clip, OneShotParams(scale));
  if (voice != k_NoVoice) m_OneShots.push_back({voice, scale});
}

bool AudioSource::IsPlaying() const {
  // Asks the system directly instead of through Backend(), so polling in a world without audio
  // logs nothing.
  const AudioSystem* audio = AudioSystem::Current();
  if (!audio) return false;
  const AudioBackend& backend = audio->Backend();
  return backend.IsPlaying(m_Main) ||
         std::any_of(m_OneShots.begin(), m_OneShots.end(),
                     [&](const OneShot& shot) { return backend.IsPlaying(shot.voice); });
}

void AudioSource::OnEnable() {
  if (m_PlayOnAwake && m_Clip) Play();
}

void AudioSource::OnDisable() {
  if (m_Main != k_NoVoice || !m_OneShots.empty()) Stop();
}

}  // namespace Engine
