#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// The shape of a synthesised sound: a waveform swept from one frequency to another under an
// attack / decay envelope. Enough for pops, merges and coins without sound files.
struct SynthSettings {
  enum class eWaveform { Sine, Square, Triangle, Saw, Noise };
  eWaveform waveform = eWaveform::Sine;
  float startFrequency = 440.f;  // Hz
  float endFrequency = 440.f;    // Hz; the sweep is exponential
  float duration = 0.2f;         // seconds
  float attack = 0.005f;         // seconds rising to full volume
  float decay = 0.15f;           // seconds of the exponential tail (time constant)
  float volume = 0.8f;           // peak, 0..1
  int sampleRate = 44100;
  std::uint32_t noiseSeed = 1;  // noise is deterministic for a given seed
};

// Interleaved PCM samples, 16-bit integer or 32-bit float, one or two channels. Immutable;
// shared between the sources that play it.
class AudioClip {
 public:
  using Samples = std::variant<std::vector<std::int16_t>, std::vector<float>>;

  AudioClip(std::string i_Name, int i_Channels, int i_SampleRate, Samples i_Samples);

  static std::shared_ptr<const AudioClip> Synthesize(std::string i_Name, const SynthSettings& i_Settings);
  static std::shared_ptr<const AudioClip> Tone(std::string i_Name, float i_Frequency, float i_Duration);
  static std::shared_ptr<const AudioClip> Sweep(std::string i_Name, float i_From, float i_To,
                                                float i_Duration);
  static std::shared_ptr<const AudioClip> NoiseBurst(std::string i_Name, float i_Duration);

  const std::string& Name() const { return m_Name; }
  int Channels() const { return m_Channels; }
  int SampleRate() const { return m_SampleRate; }
  bool IsFloat() const { return std::holds_alternative<std::vector<float>>(m_Samples); }
  const Samples& GetSamples() const { return m_Samples; }
  std::size_t FrameCount() const;  // samples per channel
  double Length() const;           // seconds at pitch 1
  // Distinct per clip for the life of the process (back ends key their buffers by it).
  std::uint64_t Id() const { return m_Id; }

 private:
  std::string m_Name;
  int m_Channels;
  int m_SampleRate;
  Samples m_Samples;
  std::uint64_t m_Id;
};

}  // namespace Engine
