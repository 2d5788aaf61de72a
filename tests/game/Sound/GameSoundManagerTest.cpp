/*
 * Checks how balloon pops are voiced, using a silent audio backend that records each clip played.
 * The fixture sets the pop tuning, Load builds a small scene with a chosen number of audio
 * sources, and Pop then asks the manager for sounds. Results are read in two ways: Played gives
 * the record of what was started, and Sounding gives the sources that are busy at this moment. The
 * tuning lives in the shared GameConfig, so a test that needs other values sets them before it
 * calls Load.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Audio/AudioSource.h"
#include "engine/Audio/SilentBackend.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Random.h"
#include "game/Config/GameConfig.h"
#include "game/Sound/GameSoundManager.h"
#include "game/Sound/SoundManager.h"
#include "game/Storage/StorageManager.h"
#include "sdk/GameFlow/ManagersBase.h"
#include "tests/support/GameTestWorld.h"
#include "tests/support/LogCapture.h"

namespace Popfall::Testing {
namespace {

// Storage, the sound manager and a game sound manager with i_Sources pop sources: all on its own
// object but the last, which sits on its parent.
class GameSoundManagerTest : public ::testing::Test {
 protected:
  // The limit is off here so that a test can pop several times in one frame without being capped;
  // the limit test turns it on itself.
  GameSoundManagerTest() {
    GamePlayVariablesEditor& tuning = GameConfig::Instance().GamePlay;
    tuning.BalloonPopSound = "pop";
    tuning.BalloonPopSoundPitchRange = {0.8f, 1.3f};
    tuning.AllowSoundLimit = false;
  }

  // Must run once before Pop or Sounding, since the world is created unstarted and m_Sources is
  // empty until the scene callback fills it.
  void Load(int i_Sources) {
    m_Game.Scene().LoadScene([this, i_Sources](Engine::Scene& i_Scene) {
      Engine::GameObject* root = i_Scene.CreateGameObject("Managers");
      root->AddComponent<BrindleSDKSlim::ManagersBase>();
      i_Scene.CreateGameObject("StorageManager", root)->AddComponent<StorageManager>();
      i_Scene.CreateGameObject("SoundManager", root)->AddComponent<SoundManager>();
      Engine::GameObject* holder = i_Scene.CreateGameObject("Pop Sources", root);
      Engine::GameObject* object = i_Scene.CreateGameObject("GameSoundManager", holder);
      for (int i = 0; i < i_Sources; ++i) {
        // With 3 sources, indexes 0 and 1 go on the manager's object and index 2 on its parent; a
        // single source stays on the object. This makes the rotation test fail if the manager
        // looks only at its own object.
        Engine::GameObject* at = i + 1 == i_Sources && i_Sources > 1 ? holder : object;
        m_Sources.push_back(at->AddComponent<Engine::AudioSource>());
      }
      // Added after the sources, so they are already in place whenever the manager looks for them.
      object->AddComponent<GameSoundManager>();
    });
    m_Game.RunFrames(1);
  }

  void Pop(int i_Times = 1) {
    for (int i = 0; i < i_Times; ++i) GameSoundManager::Instance().PlayBalloonPopSound();
  }
  const std::vector<Engine::SilentBackend::PlayRecord>& Played() { return m_Game.Audio().Silent()->Played(); }
  // The sources that sound now, by index.
  std::vector<int> Sounding() {
    // The indexes follow the order in which Load created the sources, which is the order the
    // rotation is checked against.
    std::vector<int> out;
    for (std::size_t i = 0; i < m_Sources.size(); ++i)
      if (m_Sources[i]->IsPlaying()) out.push_back(static_cast<int>(i));
    return out;
  }

  TestWorld m_Game{TestWorldOptions{.start = false}};
  std::vector<Engine::AudioSource*> m_Sources;
};

TEST_F(GameSoundManagerTest, PopsRotateThroughTheSourcesWithARandomPitchAndVariation) {
  Load(3);
  std::vector<int> used;
  std::set<float> pitches;
  std::set<std::string> clips;
  // Seven pops over three sources go round twice and begin a third time, so the wrap from 2 back
  // to 0 is seen twice.
  for (int pop = 0; pop < 7; ++pop) {
    Pop();
    const std::vector<int> sounding = Sounding();
    ASSERT_EQ(sounding.size(), 1u);
    used.push_back(sounding[0]);
    m_Game.RunSeconds(0.3);  // the pop has died out, even at the lowest pitch
  }
  EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
  for (const auto& record : Played()) {
    EXPECT_GE(record.params.pitch, 0.8f);
    EXPECT_LE(record.params.pitch, 1.3f);
    pitches.insert(record.params.pitch);
    clips.insert(record.clip);
  }
  EXPECT_GT(pitches.size(), 1u);
  EXPECT_GT(clips.size(), 1u) << "the numbered pop files are variations of one sound";
  // rfind with position 0 can match only at the start, so this is a prefix test.
  for (const std::string& clip : clips) EXPECT_EQ(clip.rfind("pop_", 0), 0u) << clip;
}

TEST_F(GameSoundManagerTest, PopsDrawNothingFromTheGameplayRandomNumbers) {
  Load(2);
  // The first draw after seed 42 is noted, then the same seed is set again. If a pop took even one
  // number from the global generator, the next draw would differ.
  Engine::Random::Seed(42);
  const std::uint32_t untouched = Engine::Random::Global().NextUInt();
  Engine::Random::Seed(42);
  Pop(5);
  EXPECT_EQ(Engine::Random::Global().NextUInt(), untouched);
}

TEST_F(GameSoundManagerTest, MutedEffectsSilenceThePopsThoughItsOwnSourcesStayUnmuted) {
  Load(2);
  SoundManager::Instance().SetSFXMute(true);
  Pop(3);
  EXPECT_TRUE(Played().empty());
  // Shows that the silence comes from the effects setting and not from a mute on the source
  // itself.
  EXPECT_FALSE(m_Sources[0]->IsMuted());
  SoundManager::Instance().SetSFXMute(false);
  Pop();
  EXPECT_EQ(Played().size(), 1u);
}

TEST_F(GameSoundManagerTest, TheLimitLetsThreePopsSoundInEachWindow) {
  GamePlayVariablesEditor& tuning = GameConfig::Instance().GamePlay;
  tuning.AllowSoundLimit = true;
  tuning.MaxSoundLimit = 3;
  tuning.SoundResetTime = 0.2f;
  Load(4);
  Pop(5);  // five balloons losing health in one frame
  EXPECT_EQ(Played().size(), 3u);
  // The two waits straddle the 0.2 second window: after 6 frames the three pops still count
  // against the limit, after 13 in all they no longer do, and the next five add three more for a
  // total of 6.
  m_Game.RunFrames(6);
  Pop();
  EXPECT_EQ(Played().size(), 3u) << "still inside the window";
  m_Game.RunFrames(7);
  Pop(5);
  EXPECT_EQ(Played().size(), 6u);
}

TEST_F(GameSoundManagerTest, WithoutAudioSourcesAPopPlaysNothingAndLogsOneLine) {
  Load(0);
  Engine::Log::SetEnabled(true);  // the managers root switched it off
  Engine::Testing::LogCapture log;
  Pop();
  EXPECT_TRUE(Played().empty());
  // An assertion that stops the test, because the next line indexes the first logged line.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("no audio sources"), std::string::npos) << log.Lines()[0];
}

}  // namespace
}  // namespace Popfall::Testing
