#pragma once

#include <string>
#include <vector>

#include "engine/Audio/AudioBackend.h"
#include "engine/Core/RecentRecords.h"

namespace Engine {

// No device: voices only keep time. A voice lasts its clip's length divided by its pitch (for
// ever when looping), so playing state and stop behave as on a device. Tests read Played().
class SilentBackend final : public AudioBackend {
 public:
  struct PlayRecord {
    std::string clip;
    VoiceParams params;
  };

  VoiceId Play(const std::shared_ptr<const AudioClip>& i_Clip, const VoiceParams& i_Params) override;
  void Stop(VoiceId i_Voice) override;
  void SetPaused(VoiceId i_Voice, bool i_Paused) override;
  void SetParams(VoiceId i_Voice, const VoiceParams& i_Params) override;
  bool IsPlaying(VoiceId i_Voice) const override;
  bool IsPaused(VoiceId i_Voice) const override;
  void SetAllPaused(bool i_Paused) override { m_AllPaused = i_Paused; }
  void SetListenerGain(float i_Gain) override { m_ListenerGain = i_Gain; }
  void Update(double i_Seconds) override;

  // The voices started, in order: the latest half of k_MaxPlayRecords at least.
  static constexpr std::size_t k_MaxPlayRecords = 1024;
  const std::vector<PlayRecord>& Played() const { return m_Played.All(); }
  void ClearPlayed() { m_Played.Clear(); }
  std::size_t ActiveVoiceCount() const { return m_Voices.size(); }
  // The voices that exist now (playing or paused) with their current params, oldest first.
  std::vector<PlayRecord> ActiveVoices() const;
  float ListenerGain() const { return m_ListenerGain; }

 private:
  struct Voice {
    VoiceId id = k_NoVoice;
    std::string clip;
    double length = 0.0;    // seconds at pitch 1
    double position = 0.0;  // seconds into the clip
    VoiceParams params;
    bool paused = false;
  };
  Voice* Find(VoiceId i_Voice);
  const Voice* Find(VoiceId i_Voice) const;

  // Few at a time, searched in place: a vector keeps its storage, so playing allocates nothing.
  std::vector<Voice> m_Voices;
  RecentRecords<PlayRecord, k_MaxPlayRecords> m_Played;
  float m_ListenerGain = 1.f;
  bool m_AllPaused = false;
};

}  // namespace Engine
