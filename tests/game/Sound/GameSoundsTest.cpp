/*
 * Plays the full game with physics on a silent audio backend and checks that actions in play lead
 * to the right clips and haptics. The tests drive the game by key presses or by direct calls on
 * board objects, let frames pass where an effect needs time, and then search the records of clips
 * and haptics. The last test follows the mute settings through a restart, using the stored
 * preferences and the gain of the music voice.
 */
#include <gtest/gtest.h>

#include "engine/Input/Key.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/Audio/SilentBackend.h"
#include "engine/Core/GameObject.h"
#include "engine/Data/Prefs.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Platform/PlatformServices.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Gameplay/Targets/Bomb.h"
#include "game/Gameplay/Targets/Chest.h"
#include "game/Gameplay/Targets/PowerUpBase.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Menus/Sound/SoundManagerBase.h"
#include "tests/support/GameTestWorld.h"

namespace Popfall::Testing {
namespace {

// The shipped game with physics, as a person plays it in the window.
class GameSoundsTest : public ::testing::Test {
 protected:
  // The world is created unstarted so that the physics system is in place before the game starts.
  GameSoundsTest() {
    m_Game.World().AddSystem(std::make_unique<Engine::PhysicsWorld>());
    m_Game.StartGame();
    m_Game.RunFrames(1);
  }

  Engine::SilentBackend& Silent() { return *m_Game.Audio().Silent(); }
  // Matches by prefix, so "pop_" covers every numbered variation. It searches all records kept so
  // far, so an earlier sound also counts unless ClearPlayed was called.
  bool WasPlayed(const std::string& i_Prefix) {
    const auto& played = Silent().Played();
    return std::any_of(played.begin(), played.end(),
                       [&](const auto& r) { return r.clip.rfind(i_Prefix, 0) == 0; });
  }
  bool WasFelt(const std::string& i_Kind) {
    const auto& haptics = Engine::PlatformServices::Current()->PlayedHaptics();
    return std::any_of(haptics.begin(), haptics.end(), [&](const auto& h) { return h.kind == i_Kind; });
  }
  // The gain of the music voice now; none when no music plays.
  std::optional<float> MusicGain() {
    // Muted music is still an active voice with gain 0, which differs from no value at all; the
    // mute test relies on that difference.
    for (const auto& voice : Silent().ActiveVoices())
      if (voice.clip == "music_loop" && voice.params.loop) return voice.params.gain;
    return std::nullopt;
  }

  TestWorld m_Game{TestWorldOptions{.start = false}};
};

TEST_F(GameSoundsTest, MusicLoopsWhileClicksPurchasesMergesAndPopsSoundAndTheirHapticsPlay) {
  ASSERT_TRUE(MusicGain());
  EXPECT_GT(*MusicGain(), 0.f);

  // This key press buys a dart, which gives both the click and the purchase sound and leaves two
  // darts to merge.
  m_Game.TapKey(Engine::Key::D);
  EXPECT_TRUE(WasPlayed("ui_click"));
  EXPECT_TRUE(WasPlayed("purchase"));
  const auto& darts = Level::Current()->Darts();
  // Stops the test if the purchase failed, as the merge below indexes both darts.
  ASSERT_EQ(darts.size(), 2u);
  ASSERT_TRUE(darts[1]->MergeWith(darts[0].Get()));
  m_Game.RunSeconds(1.5);
  EXPECT_TRUE(WasPlayed("merge"));
  EXPECT_TRUE(WasFelt("HeavyImpact"));

  m_Game.TapKey(Engine::Key::Space);
  // Waits at most 1800 frames and stops as soon as both a pop and its haptic are recorded, so a
  // round without hits fails instead of hanging.
  for (int frame = 0; frame < 60 * 30 && !(WasPlayed("pop_") && WasFelt("MediumImpact")); ++frame)
    m_Game.RunFrames(1);
  EXPECT_TRUE(WasPlayed("pop_"));
  EXPECT_TRUE(WasFelt("MediumImpact"));
}

TEST_F(GameSoundsTest, TheChestBombsAndPowerUpsPlayTheirEffects) {
  StorageManager::Instance().SetCurrentLevel(3);  // the first level with a power-up
  // The reset loads the board for the level number just stored, so the board pointer is fetched
  // only afterwards.
  GameManager::Instance().ResetGame();
  m_Game.RunFrames(1);
  Level* board = Level::Current();
  ASSERT_TRUE(board && !board->PowerUps().empty());
  board->PowerUps().front()->ApplyPowerUp();
  EXPECT_TRUE(WasPlayed("power_up"));
  ASSERT_FALSE(board->Bombs().empty());
  board->Bombs().front()->Explode(0);
  EXPECT_TRUE(WasPlayed("bomb_blast")) << "with its blast, at once";
  Chest* chest = board->GetGameObject().GetComponentInChildren<Chest>();
  ASSERT_NE(chest, nullptr);
  chest->OpenChest();
  m_Game.RunSeconds(0.3);
  EXPECT_TRUE(WasPlayed("chest_open"));
}

TEST_F(GameSoundsTest, TheMuteStatesAreStoredAndHoldAtTheNextLaunch) {
  BrindleSDKSlim::SoundManagerBase::Instance().ToggleMusicMute();
  BrindleSDKSlim::SoundManagerBase::Instance().ToggleSFXMute();
  m_Game.RunFrames(1);
  // The fallback of -1 tells a key that was never written from a stored 0 or 1.
  EXPECT_EQ(Engine::Prefs::GetInt("IsMusicMuted", -1), 1);
  EXPECT_EQ(Engine::Prefs::GetInt("IsSFXMuted", -1), 1);
  // Comparing the optional with 0 fails when there is no music voice, so this also proves that the
  // loop keeps running while muted.
  EXPECT_EQ(MusicGain(), 0.f);

  m_Game.Restart();
  m_Game.RunFrames(1);
  EXPECT_EQ(MusicGain(), 0.f);
  // Drops the records made so far, so that the front record below belongs to the key press.
  Silent().ClearPlayed();
  m_Game.TapKey(Engine::Key::D);
  ASSERT_TRUE(WasPlayed("ui_click"));
  EXPECT_EQ(Silent().Played().front().params.gain, 0.f) << "the click sounds on a muted source";
  BrindleSDKSlim::SoundManagerBase::Instance().ToggleMusicMute();
  m_Game.RunFrames(1);
  EXPECT_EQ(Engine::Prefs::GetInt("IsMusicMuted", -1), 0);
  EXPECT_GT(MusicGain().value_or(0.f), 0.f);
}

}  // namespace
}  // namespace Popfall::Testing
