/*
 * Checks synthesised clips by measuring their samples, and the OpenAL back end by playing clips on
 * a null device. The clip tests fill SynthSettings, synthesise, and read the floats back for peak,
 * fade-out, repeatability and, through sign changes, pitch. The back-end test has to choose the
 * null driver before it creates the device; it then pauses and stops one voice while a second
 * plays on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/internal/OpenALBackend.h"

namespace Engine {
namespace {

// Throws std::bad_variant_access for a clip holding 16-bit samples. The reference points into the
// clip, which must stay alive while it is used.
const std::vector<float>& Floats(const AudioClip& i_Clip) {
  return std::get<std::vector<float>>(i_Clip.GetSamples());
}

// Sign changes in [i_Begin, i_End): twice the frequency times the span's length.
int Crossings(const std::vector<float>& i_Samples, std::size_t i_Begin, std::size_t i_End) {
  // Zero counts as positive, so -0.1, 0, 0.1 is one change, not two. A span of fewer than two
  // samples gives 0.
  int count = 0;
  for (std::size_t i = i_Begin + 1; i < i_End; ++i)
    if ((i_Samples[i - 1] < 0.f) != (i_Samples[i] < 0.f)) ++count;
  return count;
}

TEST(AudioClip, SynthesisedSoundsHaveTheirLengthAndStayInRange) {
  SynthSettings settings;
  settings.duration = 0.25f;
  settings.volume = 0.6f;
  settings.sampleRate = 22050;
  for (auto wave :
       {SynthSettings::eWaveform::Sine, SynthSettings::eWaveform::Square, SynthSettings::eWaveform::Triangle,
        SynthSettings::eWaveform::Saw, SynthSettings::eWaveform::Noise}) {
    settings.waveform = wave;
    auto clip = AudioClip::Synthesize("s", settings);
    EXPECT_EQ(clip->Channels(), 1);
    // 22050 x 0.25 is 5512.5; the integer division expects the half frame to be dropped, which
    // shortens the clip by about 0.00002 s.
    EXPECT_EQ(clip->FrameCount(), 22050u / 4);
    EXPECT_NEAR(clip->Length(), 0.25, 1e-4);
    const auto& s = Floats(*clip);
    // Compares magnitudes, so a peak below zero is found too.
    const float peak =
        *std::max_element(s.begin(), s.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
    EXPECT_LE(std::abs(peak), 0.6f + 1e-5f);
    EXPECT_GT(std::abs(peak), 0.2f);    // audible, not an empty buffer
    EXPECT_NEAR(s.back(), 0.f, 1e-3f);  // faded out: no click at the end
  }
}

TEST(AudioClip, SweepRisesFromItsStartToItsEndFrequency) {
  SynthSettings settings;
  settings.startFrequency = 200.f;
  settings.endFrequency = 1600.f;
  settings.duration = 1.f;
  settings.decay = 10.f;
  auto clip = AudioClip::Synthesize("sweep", settings);
  const auto& s = Floats(*clip);
  const std::size_t tenth = s.size() / 10;
  // 0.1 s near each end: about 2 x 0.1 s x f crossings.
  EXPECT_NEAR(Crossings(s, 0, tenth), 2 * 0.1 * 220, 10);
  // Halfway through the first and last tenth, a rise by equal ratios is at 200 x 8^0.05, about 222
  // Hz, and 200 x 8^0.95, about 1442 Hz. Hence about 44 and 290 crossings.
  EXPECT_NEAR(Crossings(s, s.size() - tenth, s.size()), 2 * 0.1 * 1450, 40);
}

TEST(AudioClip, NoiseIsRepeatableForASeed) {
  SynthSettings settings;
  settings.waveform = SynthSettings::eWaveform::Noise;
  auto a = AudioClip::Synthesize("a", settings);
  auto b = AudioClip::Synthesize("b", settings);
  settings.noiseSeed = 7;
  auto c = AudioClip::Synthesize("c", settings);
  EXPECT_EQ(Floats(*a), Floats(*b));
  EXPECT_NE(Floats(*a), Floats(*c));
  // Equal samples must not make two clips share an id.
  EXPECT_NE(a->Id(), b->Id());
}

TEST(AudioClip, UnsupportedChannelCountsAreClamped) {
  AudioClip clip("wide", 6, 44100, std::vector<std::int16_t>(12));
  EXPECT_EQ(clip.Channels(), 2);
  // The 12 samples are divided by the clamped count of 2, not by the 6 asked for.
  EXPECT_EQ(clip.FrameCount(), 6u);
}

// OpenAL Soft's null device: real buffers and sources, no sound card.
TEST(OpenALBackend, PlaysAndStopsOnTheNullDevice) {
  // Must come before Create, as OpenAL Soft picks its driver when it starts up.
  setenv("ALSOFT_DRIVERS", "null", 1);
  auto backend = OpenALBackend::Create();
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(OpenALBackend::Create(), nullptr);  // one device at a time

  auto clip = AudioClip::Tone("beep", 440.f, 5.f);
  const VoiceId voice = backend->Play(clip, {0.5f, 1.f, false});
  // 44100 samples in two channels at 22050 Hz last 1 s, long enough to be still playing at the
  // last check.
  const VoiceId pcm = backend->Play(
      std::make_shared<const AudioClip>("pcm", 2, 22050, std::vector<std::int16_t>(44100, 1000)), {});
  ASSERT_NE(voice, k_NoVoice);
  ASSERT_NE(pcm, k_NoVoice);
  EXPECT_TRUE(backend->IsPlaying(voice));
  backend->SetPaused(voice, true);
  EXPECT_FALSE(backend->IsPlaying(voice));
  EXPECT_TRUE(backend->IsPaused(voice));
  backend->SetPaused(voice, false);
  EXPECT_TRUE(backend->IsPlaying(voice));
  backend->Stop(voice);
  backend->Update(0.0);
  EXPECT_FALSE(backend->IsPlaying(voice));
  EXPECT_TRUE(backend->IsPlaying(pcm));
}

}  // namespace
}  // namespace Engine
