#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Audio/AudioBackend.h"

namespace Engine {

// Plays through OpenAL Soft: one device and context, a pool of AL sources, one AL buffer per
// clip (kept while the clip lives). One instance at a time (OpenAL's context is global).
class OpenALBackend final : public AudioBackend {
 public:
  // Null when no device can be opened. Quiet: OpenAL Soft's own log is silenced unless the
  // user asked for it, so a machine without sound falls back without stderr noise.
  static std::unique_ptr<OpenALBackend> Create();
  ~OpenALBackend() override;
  OpenALBackend(const OpenALBackend&) = delete;
  OpenALBackend& operator=(const OpenALBackend&) = delete;

  VoiceId Play(const std::shared_ptr<const AudioClip>& i_Clip, const VoiceParams& i_Params) override;
  void Stop(VoiceId i_Voice) override;
  void SetPaused(VoiceId i_Voice, bool i_Paused) override;
  void SetParams(VoiceId i_Voice, const VoiceParams& i_Params) override;
  bool IsPlaying(VoiceId i_Voice) const override;
  bool IsPaused(VoiceId i_Voice) const override;
  void SetAllPaused(bool i_Paused) override;
  void SetListenerGain(float i_Gain) override;
  void Update(double i_Seconds) override;

 private:
  struct DeviceHandles;
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    unsigned int name = 0;
  };
  struct Voice {
    unsigned int source = 0;
    bool paused = false;  // paused by its owner
  };
  static constexpr std::size_t k_MaxSources = 32;

  explicit OpenALBackend(std::unique_ptr<DeviceHandles> i_Device);
  unsigned int BufferFor(const std::shared_ptr<const AudioClip>& i_Clip);
  bool AcquireSource(unsigned int& o_Source);
  void Release(unsigned int i_Source);
  void DropExpiredBuffers();
  int SourceState(unsigned int i_Source) const;

  std::unique_ptr<DeviceHandles> m_Device;
  std::unordered_map<std::uint64_t, Buffer> m_Buffers;  // by clip id
  std::unordered_map<VoiceId, Voice> m_Voices;
  std::vector<unsigned int> m_FreeSources;
  std::size_t m_SourceCount = 0;
  bool m_AllPaused = false;
};

}  // namespace Engine
