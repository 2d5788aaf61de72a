/*
 * Checks the sound manager against the silent audio back end, which records what would have been
 * played. The fixture loads the SDK managers, because mute settings live in the storage manager,
 * and adds a sound manager with or without its sources. Mute tests compare the flags on the
 * sources with the stored settings; play tests read the list of records.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/SilentBackend.h"
#include "engine/Core/GameObject.h"
#include "sdk/Menus/Sound/SoundManagerBase.h"
#include "sdk/Storage/StorageManagerBase.h"
#include "tests/sdk/SdkScene.h"
#include "tests/sdk/SdkTestWorld.h"

namespace BrindleSDKSlim {
namespace {

using Testing::SdkTestWorld;

// Owns the world for one test, so mute settings and play records do not carry over into the next.
class SoundManagerBaseTest : public ::testing::Test {
 protected:
  // The SDK managers and a sound manager; with i_Sources, its music, game and UI sources and a click.
  void Load(bool i_Sources = true) {
    m_World.Load([i_Sources](Engine::Scene& i_Scene) {
      Testing::BuildSdkManagers(i_Scene);
      Engine::GameObject* object = i_Scene.CreateGameObject("SoundManager");
      auto* manager = object->AddComponent<SoundManagerBase>();
      // Leaving here gives a manager with no sources and no click clip, the case in which playing
      // must do nothing.
      if (!i_Sources) return;
      auto source = [&](const char* i_Name) {
        return i_Scene.CreateGameObject(i_Name, object)->AddComponent<Engine::AudioSource>();
      };
      manager->MusicSource = source("Music");
      manager->SFXGameAudioSource = source("SFX Game");
      manager->SFXUIAudioSource = source("SFX UI");
      manager->UIClickSFX = Engine::AudioClip::Tone("click", 1000.f, 0.05f);
    });
  }
  SoundManagerBase& Sound() { return SoundManagerBase::Instance(); }
  // Silent is available because the test world creates its audio system in silent mode. The list
  // belongs to the back end and grows with each recorded play.
  const std::vector<Engine::SilentBackend::PlayRecord>& Played() {
    return m_World.Audio().Silent()->Played();
  }

  SdkTestWorld m_World;
};

TEST_F(SoundManagerBaseTest, TheMusicMuteReachesTheMusicAndTheEffectsMuteBothEffectSources) {
  Load();
  SoundManagerBase& sound = Sound();
  // Reads the sources afresh on each call, in the order music, game effects, UI effects.
  auto muted = [&] {
    return std::vector<bool>{sound.MusicSource->IsMuted(), sound.SFXGameAudioSource->IsMuted(),
                             sound.SFXUIAudioSource->IsMuted()};
  };
  EXPECT_EQ(muted(), (std::vector<bool>{false, false, false}));
  sound.ToggleMusicMute();
  EXPECT_EQ(muted(), (std::vector<bool>{true, false, false}));
  // A toggle does two things, updating the sources and the store, and both are checked.
  EXPECT_TRUE(StorageManagerBase::Instance().IsMusicMuted());
  sound.ToggleSFXMute();
  EXPECT_EQ(muted(), (std::vector<bool>{true, true, true}));
  sound.SetMusicMute(false);
  EXPECT_EQ(muted(), (std::vector<bool>{false, true, true}));
  // The plain setting changes the store only; the sources follow at the next apply.
  sound.SetIsSFXMuted(false);
  EXPECT_EQ(muted(), (std::vector<bool>{false, true, true}));
  sound.UpdateAudioSourcesMuteState();
  EXPECT_EQ(muted(), (std::vector<bool>{false, false, false}));
}

TEST_F(SoundManagerBaseTest, ClicksAndEffectsPlayOnceOnTheirSourcesAndMissingSourcesAreSkipped) {
  Load();
  const auto boom = Engine::AudioClip::Tone("boom", 200.f, 0.1f);
  Sound().PlayUIClickSound();
  Sound().PlaySFX(boom, 0.5f);
  // A volume of zero starts no play, so the four calls here leave three records.
  Sound().PlaySFX(boom, 0.f);
  Sound().PlayMusic(Engine::AudioClip::Tone("song", 300.f, 1.f));
  // Stops the test on a wrong count, since the lines below index into the list.
  ASSERT_EQ(Played().size(), 3u);
  EXPECT_EQ(Played()[0].clip, "click");
  EXPECT_EQ(Played()[1].clip, "boom");
  EXPECT_FLOAT_EQ(Played()[1].params.gain, 0.5f);
  EXPECT_EQ(Played()[2].clip, "song");
  EXPECT_TRUE(Sound().MusicSource->IsPlaying());
}

TEST_F(SoundManagerBaseTest, WithoutSourcesNothingPlaysAndMutingStillStores) {
  Load(false);
  Sound().PlayUIClickSound();
  Sound().PlaySFX(Engine::AudioClip::Tone("boom", 200.f, 0.1f), 1.f);
  // Called without a clip as well as without a source, and still has to return quietly.
  Sound().PlayMusic();
  Sound().ToggleSFXMute();
  EXPECT_TRUE(Played().empty());
  // The setting is stored although there was no source to apply it to.
  EXPECT_TRUE(StorageManagerBase::Instance().IsSFXMuted());
}

}  // namespace
}  // namespace BrindleSDKSlim
