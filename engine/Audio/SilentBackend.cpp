/*
 * Imitates playback by arithmetic: Play stores a voice with its clip's length, Update moves its
 * position forward and removes it at the end. Calls with an id that is gone do nothing or answer
 * false.
 */
#include "engine/Audio/SilentBackend.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Engine {

// One counter serves all back ends in the process, so an id kept from an earlier back end does not
// match a voice of a later one.
VoiceId AudioBackend::NextVoiceId() {
  static std::atomic<VoiceId> next{1};
  return next++;
}

SilentBackend::Voice* SilentBackend::Find(VoiceId i_Voice) {
  auto it = std::find_if(m_Voices.begin(), m_Voices.end(), [i_Voice](const Voice& v) { return v.id == i_Voice; });
  return it == m_Voices.end() ? nullptr : &*it;
}

const SilentBackend::Voice* SilentBackend::Find(VoiceId i_Voice) const {
  return const_cast<SilentBackend*>(this)->Find(i_Voice);
}

VoiceId SilentBackend::Play(const std::shared_ptr<const AudioClip>& i_Clip, const VoiceParams& i_Params) {
  if (!i_Clip) return k_NoVoice;
  const VoiceId id = NextVoiceId();
  m_Voices.push_back(Voice{id, i_Clip->Name(), i_Clip->Length(), 0.0, i_Params, false});
  m_Played.Add({i_Clip->Name(), i_Params});
  return id;
}

void SilentBackend::Stop(VoiceId i_Voice) {
  std::erase_if(m_Voices, [i_Voice](const Voice& v) { return v.id == i_Voice; });
}

void SilentBackend::SetPaused(VoiceId i_Voice, bool i_Paused) {
  if (Voice* voice = Find(i_Voice)) voice->paused = i_Paused;
}

void SilentBackend::SetParams(VoiceId i_Voice, const VoiceParams& i_Params) {
  if (Voice* voice = Find(i_Voice)) voice->params = i_Params;
}

bool SilentBackend::IsPlaying(VoiceId i_Voice) const {
  const Voice* voice = Find(i_Voice);
  return voice && !voice->paused && !m_AllPaused;
}

bool SilentBackend::IsPaused(VoiceId i_Voice) const {
  const Voice* voice = Find(i_Voice);
  return voice && voice->paused;
}

// Kept in the order they started: ids grow.
std::vector<SilentBackend::PlayRecord> SilentBackend::ActiveVoices() const {
  std::vector<PlayRecord> out;
  for (const Voice& voice : m_Voices) out.push_back({voice.clip, voice.params});
  return out;
}

void SilentBackend::Update(double i_Seconds) {
  if (m_AllPaused) return;
  std::erase_if(m_Voices, [i_Seconds](Voice& v) {
    // Position counts clip seconds: 0.5 s of real time at pitch 2 moves it by 1 s.
    if (!v.paused) v.position += i_Seconds * v.params.pitch;
    // A 2 s loop at 2.5 s wraps to 0.5 s. The length check keeps fmod from dividing by zero, which
    // would give NaN.
    if (v.params.loop && v.length > 0.0) v.position = std::fmod(v.position, v.length);
    return !v.params.loop && v.position >= v.length;
  });
}

}  // namespace Engine
