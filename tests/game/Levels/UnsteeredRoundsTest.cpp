#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Math/Random.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/NullRenderDevice.h"
#include "engine/Render/RenderSystem.h"
#include "game/Config/GameConfig.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Gameplay/Targets/Balloon.h"
#include "game/Screens/ButtonKeys.h"
#include "game/Storage/StorageManager.h"
#include "tests/support/GameTestWorld.h"

namespace Popfall {
namespace {

using BrindleSDKSlim::eGameState;

constexpr int k_MaxRoundSeconds = 120;
constexpr int k_RoundsPerLevel = 3;
constexpr int k_DartsBoughtPerRound = 3;
constexpr int k_CoinsPerRound = 2000;
// Under the sanitizers a level plays for a minute; the first levels cover the same code there,
// and the plain build plays them all.
#ifdef POPFALL_UNDER_ASAN
constexpr int k_LevelLimit = 3;
#else
constexpr int k_LevelLimit = 1000;
#endif

// The whole game with physics and a renderer on a null device, so balloons wake when the camera
// first sees them, as in play. Nobody touches the screen during a round.
class UnsteeredRounds : public ::testing::Test {
 protected:
  UnsteeredRounds() : m_Game(Testing::TestWorldOptions{.developmentBuild = false, .start = false}) {
    m_Game.World().AddSystem(std::make_unique<Engine::PhysicsWorld>());
    m_Game.World().AddSystem(
        std::make_unique<Engine::RenderSystem>(std::make_unique<Engine::NullRenderDevice>()));
    Engine::Random::Seed(3);
    m_Game.StartGame();
    m_Game.RunFrames(1);
  }

  void Open(int i_LevelNumber) {
    StorageManager::Instance().SetCurrentLevel(i_LevelNumber);
    GameManager::Instance().ResetGame();
    m_Game.RunFrames(1);
  }

  // Buys a few more darts (as far as the board has room) and lets them land in their cells.
  void BuyDarts() {
    StorageManager& storage = StorageManager::Instance();
    storage.SetCoinsAmount(storage.CoinsAmount() + k_CoinsPerRound);
    for (int i = 0; i < k_DartsBoughtPerRound; ++i) ButtonKeys::BuyDartLikeButton();
    m_Game.RunSeconds(1.0);
  }

  // Starts a round and lets it play; the whole game seconds it took, or more than the bound
  // when it did not end.
  int PlayRound() {
    ButtonKeys::StartRoundLikeButton();
    int seconds = 0;
    while (!RoundOver() && seconds <= k_MaxRoundSeconds) {
      m_Game.RunSeconds(1.0);
      ++seconds;
      m_SawAwakeBalloon = m_SawAwakeBalloon || AnyBalloonAwake();
    }
    return seconds;
  }

  static bool RoundOver() {
    const GameManager& game = GameManager::Instance();
    return game.IsMergeMenu() || game.GameState == eGameState::Finished;
  }

  static bool AnyBalloonAwake() {
    for (const auto& balloon : Level::Current()->Balloons())
      if (balloon && balloon->Body() && !balloon->Body()->IsKinematic()) return true;
    return false;
  }

  // Where the darts still flying are, and how fast, for the failure message.
  static std::string FlyingDarts() {
    std::ostringstream out;
    for (const auto& dart : Level::Current()->Darts()) {
      if (!dart || !dart->Body()) continue;
      const Engine::Vector3 p = dart->GetTransform().Position();
      const Engine::Vector3 v = dart->Body()->GetVelocity();
      out << " at (" << p.x << ", " << p.y << ") moving (" << v.x << ", " << v.y << ")";
    }
    return out.str();
  }

  Testing::TestWorld m_Game;
  bool m_SawAwakeBalloon = false;
};

TEST_F(UnsteeredRounds, EveryRoundOfEveryShippedLevelEnds) {
  ASSERT_TRUE(m_Game.ConfigLoaded()) << m_Game.ConfigError();
  const int levels = std::min(static_cast<int>(GameConfig::Instance().Levels.Levels.size()), k_LevelLimit);
  ASSERT_GT(levels, 0);
  for (int level = 1; level <= levels; ++level) {
    Open(level);
    for (int round = 1; round <= k_RoundsPerLevel; ++round) {
      BuyDarts();
      ASSERT_LE(PlayRound(), k_MaxRoundSeconds)
          << "level " << level << " round " << round << ": darts" << FlyingDarts();
      if (GameManager::Instance().GameState == eGameState::Finished) break;
    }
  }
  EXPECT_TRUE(m_SawAwakeBalloon) << "balloons wake on sight";
}

}  // namespace
}  // namespace Popfall
