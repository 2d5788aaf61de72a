#include "engine/Audio/SilentBackend.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Engine {

VoiceId AudioBackend::NextVoiceId() {
  static std::atomic<VoiceId> next{1};
  return next++;
}

VoiceId SilentBackend::Play(const std::shared_ptr<const AudioClip>& i_Clip, const VoiceParams& i_Params) {
  if (!i_Clip) return k_NoVoice;
  const VoiceId id = NextVoiceId();
  m_Voices[id] = Voice{i_Clip->Name(), i_Clip->Length(), 0.0, i_Params, false};
  m_Played.push_back({i_Clip->Name(), i_Params});
  return id;
}

void SilentBackend::Stop(VoiceId i_Voice) { m_Voices.erase(i_Voice); }

void SilentBackend::SetPaused(VoiceId i_Voice, bool i_Paused) {
  if (auto it = m_Voices.find(i_Voice); it != m_Voices.end()) it->second.paused = i_Paused;
}

void SilentBackend::SetParams(VoiceId i_Voice, const VoiceParams& i_Params) {
  if (auto it = m_Voices.find(i_Voice); it != m_Voices.end()) it->second.params = i_Params;
}

bool SilentBackend::IsPlaying(VoiceId i_Voice) const {
  auto it = m_Voices.find(i_Voice);
  return it != m_Voices.end() && !it->second.paused && !m_AllPaused;
}

bool SilentBackend::IsPaused(VoiceId i_Voice) const {
  auto it = m_Voices.find(i_Voice);
  return it != m_Voices.end() && it->second.paused;
}

std::vector<SilentBackend::PlayRecord> SilentBackend::ActiveVoices() const {
  std::vector<std::pair<VoiceId, PlayRecord>> voices;
  for (const auto& [id, voice] : m_Voices) voices.push_back({id, {voice.clip, voice.params}});
  std::sort(voices.begin(), voices.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<PlayRecord> out;
  for (auto& [id, record] : voices) out.push_back(std::move(record));
  return out;
}

void SilentBackend::Update(double i_Seconds) {
  if (m_AllPaused) return;
  for (auto it = m_Voices.begin(); it != m_Voices.end();) {
    Voice& v = it->second;
    if (!v.paused) v.position += i_Seconds * v.params.pitch;
    if (v.params.loop && v.length > 0.0) v.position = std::fmod(v.position, v.length);
    const bool finished = !v.params.loop && v.position >= v.length;
    it = finished ? m_Voices.erase(it) : std::next(it);
  }
}

}  // namespace Engine
