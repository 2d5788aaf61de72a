/*
 * Builds immutable audio clips, either from given samples or by synthesis. Tone goes through
 * Sweep, and Sweep and NoiseBurst fill in a SynthSettings for Synthesize, which multiplies volume,
 * envelope and waveform for each sample of a mono float clip. The constructor brings channels and
 * rate into range, and the length calculations rely on that to divide without a zero check.
 */
#include "engine/Audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/Core/Log.h"

namespace Engine {

namespace {

// Starts at 1 and is atomic, so clips made on different threads still get different ids.
std::atomic<std::uint64_t> g_NextClipId{1};

// One sample of the waveform at phase i_Phase (in cycles).
float Wave(SynthSettings::eWaveform i_Waveform, double i_Phase, std::minstd_rand& io_Noise) {
  using W = SynthSettings::eWaveform;
  const double frac = i_Phase - std::floor(i_Phase);
  switch (i_Waveform) {
    case W::Sine:
      return static_cast<float>(std::sin(2.0 * std::numbers::pi * frac));
    case W::Square:
      return frac < 0.5 ? 1.f : -1.f;
    case W::Triangle:
      // Rises from -1 at 0 to 1 at 0.5, then falls back: 0.25 and 0.75 both give 0.
      return static_cast<float>(frac < 0.5 ? 4.0 * frac - 1.0 : 3.0 - 4.0 * frac);
    case W::Saw:
      return static_cast<float>(2.0 * frac - 1.0);
    case W::Noise:
      // Noise ignores the phase; each call draws the next number, so samples must be generated in
      // order to be repeatable.
      return std::uniform_real_distribution<float>(-1.f, 1.f)(io_Noise);
  }
  return 0.f;
}

// i_Remaining: seconds from this sample to the last one.
float Envelope(const SynthSettings& i_S, double i_T, double i_Remaining) {
  // The lower limit avoids dividing by zero when the attack is 0; the decay below is guarded
  // likewise.
  const double attack = std::max(1e-4, static_cast<double>(i_S.attack));
  if (i_T < attack) return static_cast<float>(i_T / attack);
  const double tail = std::max(1e-4, static_cast<double>(i_S.decay));
  // A short fade at the very end keeps the cut-off from clicking.
  const double fade = std::clamp(i_Remaining / 0.003, 0.0, 1.0);
  return static_cast<float>(std::exp(-(i_T - attack) / tail) * fade);
}

}  // namespace

AudioClip::AudioClip(std::string i_Name, int i_Channels, int i_SampleRate, Samples i_Samples)
    : m_Name(std::move(i_Name)),
      m_Channels(std::clamp(i_Channels, 1, 2)),
      m_SampleRate(std::max(1, i_SampleRate)),
      m_Samples(std::move(i_Samples)),
      m_Id(g_NextClipId++) {
  // Compares the raw arguments with the clamped members, so 6 channels are stored as 2 with a
  // warning. The name is read from the member because the argument has been moved from.
  if (i_Channels != m_Channels || i_SampleRate != m_SampleRate)
    Log::Warn("audio clip '{}': {} channels at {} Hz is not supported, using {} at {} Hz", m_Name, i_Channels,
              i_SampleRate, m_Channels, m_SampleRate);
}

std::size_t AudioClip::FrameCount() const {
  const std::size_t count = std::visit([](const auto& v) { return v.size(); }, m_Samples);
  // Integer division drops an incomplete last frame: 5 stereo samples count as 2 frames.
  return count / static_cast<std::size_t>(m_Channels);
}

double AudioClip::Length() const { return static_cast<double>(FrameCount()) / m_SampleRate; }

std::shared_ptr<const AudioClip> AudioClip::Synthesize(std::string i_Name, const SynthSettings& i_Settings) {
  const int rate = std::max(1000, i_Settings.sampleRate);
  // A zero or negative duration gives no frames, so the loop is skipped and the clip is empty.
  const auto frames = static_cast<std::size_t>(std::max(0.f, i_Settings.duration) * rate);
  std::vector<float> samples(frames);
  std::minstd_rand noise(i_Settings.noiseSeed);
  const double f0 = std::max(1.f, i_Settings.startFrequency);
  const double ratio = std::max(1.f, i_Settings.endFrequency) / f0;
  const double duration = std::max(1e-6, static_cast<double>(i_Settings.duration));
  double phase = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double remaining = static_cast<double>(frames - 1 - i) / rate;
    samples[i] =
        i_Settings.volume * Envelope(i_Settings, t, remaining) * Wave(i_Settings.waveform, phase, noise);
    // Summing the phase keeps the wave continuous while the pitch changes. Sweeping 440 to 880 Hz,
    // the halfway frequency is 440 * sqrt(2), about 622 Hz.
    phase += f0 * std::pow(ratio, t / duration) / rate;
  }
  return std::make_shared<const AudioClip>(std::move(i_Name), 1, rate, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::Tone(std::string i_Name, float i_Frequency, float i_Duration) {
  return Sweep(std::move(i_Name), i_Frequency, i_Frequency, i_Duration);
}

std::shared_ptr<const AudioClip> AudioClip::Sweep(std::string i_Name, float i_From, float i_To,
                                                  float i_Duration) {
  SynthSettings s;
  s.startFrequency = i_From;
  s.endFrequency = i_To;
  s.duration = i_Duration;
  // The tail scales with the length, falling to roughly exp(-2.5), or 8%, by the end.
  s.decay = i_Duration * 0.4f;
  return Synthesize(std::move(i_Name), s);
}

std::shared_ptr<const AudioClip> AudioClip::NoiseBurst(std::string i_Name, float i_Duration) {
  SynthSettings s;
  s.waveform = SynthSettings::eWaveform::Noise;
  s.duration = i_Duration;
  s.attack = 0.001f;
  s.decay = i_Duration * 0.25f;
  return Synthesize(std::move(i_Name), s);
}

}  // namespace Engine
