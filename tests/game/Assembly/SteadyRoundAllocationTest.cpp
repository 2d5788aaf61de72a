// A round under way on the heaviest shipped level, in the whole game scene as the executable
// builds it headless: once it has run a while, its frames allocate nothing, counted at malloc for
// every library, while balloons pop, money comes in and the counter bursts its icons.
#include "tests/support/MallocCounter.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Math/AnimationCurve.h"
#include "engine/Math/Random.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Render/NullRenderDevice.h"
#include "engine/Render/RenderSystem.h"
#include "engine/UI/EventSystem.h"
#include "game/Config/GameConfig.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Targets/Chest.h"
#include "game/Storage/StorageManager.h"
#include "tests/support/GameTestWorld.h"

namespace Popfall::Testing {
namespace {

class SteadyRound : public ::testing::Test {
 protected:
  SteadyRound() : m_Game(TestWorldOptions{.developmentBuild = false, .start = false}) {
    Engine::World& world = m_Game.World();
    world.AddSystem(std::make_unique<Engine::PhysicsWorld>());
    world.AddSystem(std::make_unique<Engine::EventSystem>());
    world.AddSystem(std::make_unique<Engine::RenderSystem>(std::make_unique<Engine::NullRenderDevice>()));
    Engine::RenderSystem::SetAssetRoot(Engine::Assets::Root().string());
    Engine::Random::Seed(7);
    // Darts that never tire and a chest out of reach: the round goes on as long as the test.
    GameConfig::Instance().GamePlay.DartLifeCurve = Engine::AnimationCurve::Constant(1e6f);
    m_Game.StartGame();
    m_Game.RunFrames(1);
    StorageManager::Instance().SetCurrentLevel(static_cast<int>(GameConfig::Instance().Levels.Levels.size()));
    GameManager::Instance().ResetGame();
    m_Game.RunFrames(1);
    Level* level = Level::Current();
    while (level && level->Darts().size() < 8 && level->AddDart(1)) {
    }
    if (Chest* chest = level ? level->GetGameObject().GetComponentInChildren<Chest>(true) : nullptr)
      chest->GetGameObject().SetActive(false);
    GameManager::Instance().StartGame();
    GameManager::Instance().StartRound();
  }

  TestWorld m_Game;
};

TEST_F(SteadyRound, FramesAllocateNothingOnceTheRoundHasRunAWhile) {
  m_Game.RunSeconds(30.0);
  const int coinsBefore = StorageManager::Instance().GetCollectable(BrindleSDKSlim::eCollectableType::Coin);
  const std::size_t before = TestSupport::MallocCount();
  m_Game.RunSeconds(10.0);
  const std::size_t allocations = TestSupport::MallocCount() - before;

  // The counted frames were a round in full swing: pops paid money all along.
  EXPECT_GT(StorageManager::Instance().GetCollectable(BrindleSDKSlim::eCollectableType::Coin), coinsBefore);
  ASSERT_NE(Level::Current(), nullptr);
  EXPECT_GE(Level::Current()->Darts().size(), 8u);
  if (TestSupport::k_MallocCounted) {
    EXPECT_EQ(allocations, 0u);
  }
}

}  // namespace
}  // namespace Popfall::Testing
