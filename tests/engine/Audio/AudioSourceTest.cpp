/*
 * Checks how AudioSource turns its settings and calls into voices, without a sound card. The
 * fixture's World runs an AudioSystem over a SilentBackend, and Frames moves the clock by hand, so
 * a clip ends after a number of frames that can be worked out. Tests act on a source and then read
 * either the source or the back end's voices and play log. The last test leaves the audio system
 * out.
 */
#include "tests/support/MallocCounter.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Audio/SilentBackend.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/World.h"

namespace Engine {
namespace {

// A world with the silent back end, driven 1/60 s per frame.
class SilentAudio : public ::testing::Test {
 protected:
  SilentAudio() {
    auto clock = std::make_unique<ManualClock>();
    // Taken before the move, which hands the clock to the world. This pointer and m_Silent are
    // borrowed and valid only while m_World lives.
    m_Clock = clock.get();
    m_World = std::make_unique<World>(std::move(clock));
    m_World->AddSystem(std::make_unique<AudioSystem>(std::make_unique<SilentBackend>()));
    m_Silent = m_World->GetSystem<AudioSystem>()->Silent();
  }
  void Frames(int i_Count) {
    for (int i = 0; i < i_Count; ++i) {
      // The clock moves first, or the frame would see no time pass.
      m_Clock->Advance(1.0 / 60.0);
      m_World->RunFrame();
    }
  }
  // Without a clip the source can still play one-shots. The scene owns the object, so the
  // reference is good until that object is destroyed.
  AudioSource& NewSource(std::shared_ptr<const AudioClip> i_Clip = {}) {
    GameObject* go = m_World->GetScene().CreateGameObject("Speaker");
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(std::move(i_Clip));
    return *source;
  }
  // A half-second clip.
  static std::shared_ptr<const AudioClip> HalfSecond() { return AudioClip::Tone("beep", 440.f, 0.5f); }

  ManualClock* m_Clock = nullptr;
  std::unique_ptr<World> m_World;
  SilentBackend* m_Silent = nullptr;
};

TEST_F(SilentAudio, PitchScalesHowLongAClipPlays) {
  struct Case {
    float pitch;
    int framesToEnd;  // 0.5 s / pitch at 60 frames per second
  };
  for (const Case c : {Case{1.f, 30}, Case{2.f, 15}, Case{0.5f, 60}}) {
    SCOPED_TRACE(c.pitch);
    AudioSource& source = NewSource(HalfSecond());
    source.SetPitch(c.pitch);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Checked just before and just after the end, as sums of 1/60 s may round either way. At pitch
    // 2 the clip ends at frame 15: it sounds after 13 frames and is silent after 16.
    Frames(c.framesToEnd - 2);
    EXPECT_TRUE(source.IsPlaying());
    Frames(3);
    EXPECT_FALSE(source.IsPlaying());
  }
}

TEST_F(SilentAudio, LoopPlaysUntilStopped) {
  AudioSource& source = NewSource(HalfSecond());
  source.SetLoop(true);
  source.Play();
  // 2 s, four times the length of the clip.
  Frames(120);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(m_Silent->ActiveVoiceCount(), 0u);
}

TEST_F(SilentAudio, OneShotsOverlapAndStopStopsThemAll) {
  AudioSource& source = NewSource(HalfSecond());
  source.SetVolume(0.5f);
  source.Play();
  source.PlayOneShot(AudioClip::Tone("pop", 880.f, 0.1f), 0.5f);
  // Without a scale argument.
  source.PlayOneShot(AudioClip::Tone("coin", 1200.f, 2.f));
  ASSERT_EQ(m_Silent->Played().size(), 3u);
  EXPECT_EQ(m_Silent->Played()[1].clip, "pop");
  EXPECT_FLOAT_EQ(m_Silent->Played()[1].params.gain, 0.25f);  // volume x volume scale
  EXPECT_FALSE(m_Silent->Played()[1].params.loop);

  // 40 frames are 0.67 s: past 0.5 s and 0.1 s, short of 2 s.
  Frames(40);  // the main clip and "pop" have ended, "coin" sounds on
  // A one-shot alone keeps the source playing, though its main clip has ended.
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(m_Silent->ActiveVoiceCount(), 1u);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(m_Silent->ActiveVoiceCount(), 0u);
}

TEST_F(SilentAudio, AWaveOfOverlappingOneShotsAllocatesNothing) {
  if (!TestSupport::k_MallocCounted) GTEST_SKIP() << "the sanitizers own the allocator";
  const std::shared_ptr<const AudioClip> pop = AudioClip::Tone("pop", 880.f, 1.f);
  // The back end keeps the room its voices once took.
  AudioSource& earlier = NewSource();
  // Another source fills the back end first, so that its growth falls outside the count. Stopping
  // it frees the voices for the measured wave.
  for (std::size_t i = 0; i < AudioSource::k_OneShotRoom; ++i) earlier.PlayOneShot(pop);
  earlier.Stop();
  // Created before the count is read, because making an object and a component allocates.
  AudioSource& source = NewSource();
  const std::size_t before = TestSupport::MallocCount();
  for (std::size_t i = 0; i < AudioSource::k_OneShotRoom; ++i) source.PlayOneShot(pop);
  EXPECT_EQ(TestSupport::MallocCount() - before, 0u);
  // Shows that the count is zero with every sound started, not because some were dropped.
  EXPECT_EQ(m_Silent->ActiveVoiceCount(), AudioSource::k_OneShotRoom);
}

TEST_F(SilentAudio, ThePlayLogKeepsTheLatestPlaysWithinItsBound) {
  AudioSource& source = NewSource();
  const auto pop = AudioClip::Tone("pop", 880.f, 0.01f);
  const auto last = AudioClip::Tone("last", 440.f, 0.01f);
  // Three times the bound, so old records have to go.
  for (std::size_t i = 0; i < 3 * SilentBackend::k_MaxPlayRecords; ++i) {
    source.PlayOneShot(pop);
    // A pop of 0.01 s is shorter than a frame of 0.017 s, so one frame ends all the pops started
    // so far and the voices do not pile up.
    if (i % 16 == 0) Frames(1);  // the short pops end, as in a long run
  }
  source.PlayOneShot(last);
  EXPECT_LE(m_Silent->Played().size(), SilentBackend::k_MaxPlayRecords);
  // The log may drop a batch at a time, but not more than half of its bound.
  EXPECT_GE(m_Silent->Played().size(), SilentBackend::k_MaxPlayRecords / 2);
  EXPECT_EQ(m_Silent->Played().back().clip, "last");
}

TEST_F(SilentAudio, VolumeMuteAndPitchReachVoicesThatAlreadyPlay) {
  AudioSource& source = NewSource(HalfSecond());
  source.Play();
  source.PlayOneShot(HalfSecond(), 0.5f);
  source.SetVolume(0.4f);
  source.SetPitch(1.5f);
  // A snapshot in the order of play: the main clip, then the one-shot. Later checks must fetch the
  // voices again to see changes.
  auto voices = m_Silent->ActiveVoices();
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_FLOAT_EQ(voices[0].params.gain, 0.4f);
  // The one-shot keeps its own scale under the new volume: 0.4 x 0.5.
  EXPECT_FLOAT_EQ(voices[1].params.gain, 0.2f);
  EXPECT_FLOAT_EQ(voices[1].params.pitch, 1.5f);

  source.SetMute(true);  // muted voices keep playing, at zero gain
  EXPECT_TRUE(source.IsPlaying());
  for (const auto& voice : m_Silent->ActiveVoices()) EXPECT_EQ(voice.params.gain, 0.f);
  source.SetMute(false);
  // Muting must not overwrite volume or scale, or 0.2 could not come back.
  EXPECT_FLOAT_EQ(m_Silent->ActiveVoices()[1].params.gain, 0.2f);
}

TEST_F(SilentAudio, PauseHoldsThePlaceUntilUnpaused) {
  AudioSource& source = NewSource(HalfSecond());
  source.Play();
  Frames(15);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  Frames(120);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  // 15 frames before the pause and 13 after make 28 of 30, so the clip still sounds; 3 more make
  // 31 and it has ended. The 120 paused frames do not count.
  Frames(13);
  EXPECT_TRUE(source.IsPlaying());
  Frames(3);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentAudio, ApplicationPauseFreezesEverySound) {
  AudioSource& source = NewSource(HalfSecond());
  source.Play();
  m_World->SetApplicationPaused(true);
  EXPECT_FALSE(source.IsPlaying());
  // 2 s of clock time, enough to end the clip four times over if it were not frozen.
  Frames(120);
  m_World->SetApplicationPaused(false);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SilentAudio, PlayOnAwakeStartsOnEnableAndDisablingStops) {
  GameObject* go = m_World->GetScene().CreateGameObject("Music");
  // Inactive before the component is added, so that clip and loop are set before the source is
  // first enabled.
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>();
  source->SetClip(HalfSecond());
  source->SetLoop(true);
  EXPECT_TRUE(m_Silent->Played().empty());
  go->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  go->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(m_Silent->ActiveVoiceCount(), 0u);

  // The clip is still set, so only this flag keeps the second activation silent.
  source->SetPlayOnAwake(false);
  go->SetActive(true);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentAudio, ListenerVolumeAndMute) {
  AudioListener::SetVolume(0.5f);
  EXPECT_FLOAT_EQ(m_Silent->ListenerGain(), 0.5f);
  AudioListener::SetMuted(true);
  EXPECT_TRUE(AudioListener::IsMuted());
  // Mute wins over the volume of 0.5 in the gain.
  EXPECT_FLOAT_EQ(m_Silent->ListenerGain(), 0.f);
  AudioListener::SetMuted(false);
  // Clamped to 1. The listener is reached through static calls, and the test ends with it unmuted
  // at full volume.
  AudioListener::SetVolume(3.f);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.f);
  EXPECT_FLOAT_EQ(m_Silent->ListenerGain(), 1.f);
}

// Uses no fixture, since that would add the audio system. Play must then do nothing rather than
// fail.
TEST(AudioWithoutSystem, SourcesStaySilent) {
  World world(std::make_unique<ManualClock>());
  auto* source = world.GetScene().CreateGameObject("Speaker")->AddComponent<AudioSource>();
  source->SetClip(AudioClip::Tone("beep", 440.f, 0.5f));
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace Engine
