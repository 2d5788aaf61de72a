/*
 * Sets up a small running game that the target tests share. The constructor writes the tuning into
 * the shared game config, the test then queues balloons and builder steps, and Start() builds the
 * scene from them and runs one frame. Build() reads the queue during that load, so whatever is to
 * be in the level has to be added before Start(), while the board and the money can be read only
 * after it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Math/Random.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/PhysicsWorld.h"
#include "game/Config/GameConfig.h"
#include "game/Economy/EconomyHandler.h"
#include "game/GameFlow/GameManager.h"
#include "game/GameFlow/LevelManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Dart/DartTemplate.h"
#include "game/Gameplay/Targets/TargetTemplates.h"
#include "game/Pools/PoolManager.h"
#include "game/Storage/StorageManager.h"
#include "tests/support/GameTestWorld.h"

namespace Popfall::Testing {

// A small game for the targets: storage, game flow, economy, balloon and dart pools and one level board
// ("Level 1", with a play area) that the tests fill with balloons, bombs, power-ups and a chest
// before the scene starts. Tuning: health levels 1..11 with growing scales and distinct colours,
// income 10 coins per health level.
class TargetsWorld : public ::testing::Test {
 protected:
  // Half the side of the square play area; tests keep what they place within it.
  static constexpr float k_AreaHalfWidth = 10.f;

  TargetsWorld() {
    // A fixed seed makes the random draws repeat from run to run, which tests that count on
    // certain draws need.
    Engine::Random::Seed(7);
    m_Game.World().AddSystem(std::make_unique<Engine::PhysicsWorld>());
    GamePlayVariablesEditor& gamePlay = GameConfig::Instance().GamePlay;
    gamePlay.ObstacleDataDictionary.clear();
    // Keys start at 0 while health starts at 1. Health 1 is stored under key 0 with scale 1.0,
    // health 6 under key 5 with scale 1.5, and health 11 under key 10 with scale 2.0.
    for (int health = 1; health <= 11; ++health) {
      ObstacleData data;
      data.HealthAmount = health;
      const float scale = 1.f + 0.1f * static_cast<float>(health - 1);
      data.Scale = Engine::Vector3{scale, scale, 1.f};
      data.Color = Engine::Color{static_cast<float>(health) / 11.f, 0.5f, 0.25f, 1.f};
      gamePlay.ObstacleDataDictionary[health - 1] = data;
    }
    // A straight line from 10 coins at health 1 to 110 at health 11, so health 3 brings 30.
    gamePlay.BalloonIncome = Engine::AnimationCurve::Linear(1.f, 10.f, 11.f, 110.f);
    gamePlay.BalloonScaleCurve = Engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    gamePlay.AllowBalloonFlash = true;
    gamePlay.BalloonFlashColor = Engine::Color::White();
    gamePlay.PunchScaleValue = Engine::Vector3{0.3f, 0.3f, 0.3f};
    gamePlay.ChestOpenReward = 500;
    gamePlay.StartMoney = 0;
  }

  // Builds the scene with what the test put in the level; the level loads at once.
  void Start() {
    m_Game.Scene().LoadScene([this](Engine::Scene& i_Scene) { Build(i_Scene); });
    m_Game.RunFrames(1);
  }

  // Balloons placed by the level's design at load.
  void AddBalloon(const Engine::Vector3& i_Position, float i_Health) {
    // Changes the design object that Build() later hands to the level.
    m_Design->Balloons.push_back(BalloonData{i_Position, i_Health});
  }
  // A builder step run on the level object.
  void AddToLevel(std::function<void(Engine::Scene&, Engine::GameObject&)> i_Step) {
    m_LevelSteps.push_back(std::move(i_Step));
  }

  // Needs a current level, so it may be called only after Start().
  Level& Board() { return *Level::Current(); }
  int Money() { return StorageManager::Instance().CoinsAmount(); }
  void RunFrames(int i_Count) { m_Game.RunFrames(i_Count); }
  void RunSeconds(double i_Seconds) { m_Game.RunSeconds(i_Seconds); }
  Engine::Scene& Scene() { return m_Game.Scene(); }

  // Declared before the design and the steps, so it is destroyed after them.
  Testing::TestWorld m_Game{TestWorldOptions{false, false}};

 private:
  void Build(Engine::Scene& i_Scene) {
    BrindleSDKSlim::GameManagerBase::SetCreatedType<GameManager>();
    BrindleSDKSlim::LevelManagerBase::SetCreatedType<LevelManager>();
    BrindleSDKSlim::StorageManagerBase::SetCreatedType<StorageManager>();
    BrindleSDKSlim::PoolManagerBase::SetCreatedType<PoolManager>();
    // The templates are registered before the pools below refer to them by name.
    RegisterTargetTemplates(i_Scene);
    RegisterDartTemplates(i_Scene);
    Engine::GameObject* managers = i_Scene.CreateGameObject("Managers");
    i_Scene.CreateGameObject("StorageManager", managers)->AddComponent<StorageManager>();
    i_Scene.CreateGameObject("GameManager", managers)->AddComponent<GameManager>();
    i_Scene.CreateGameObject("EconomyHandler", managers)->AddComponent<EconomyHandler>();
    auto* pools = i_Scene.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    BrindleSDKSlim::PoolConfig balloons;
    balloons.Template = k_BalloonTemplate;
    balloons.InitialQuantity = 4;
    pools->PoolItemsDefinition[BrindleSDKSlim::ePoolType::Balloon] = balloons;
    BrindleSDKSlim::PoolConfig darts;
    darts.Template = "Dart";
    darts.InitialQuantity = 2;
    pools->PoolItemsDefinition[BrindleSDKSlim::ePoolType::Dart] = darts;

    Engine::GameObject* levels = i_Scene.CreateGameObject("LevelManager");
    levels->AddComponent<LevelManager>();
    Engine::GameObject* level = i_Scene.CreateGameObject("Level 1", levels);
    // The level shares this design with the fixture instead of getting one of its own.
    level->AddComponent<Level>()->SetLevelDesignData(m_Design);
    Engine::GameObject* area = i_Scene.CreateGameObject("Level Area", level);
    auto* box = area->AddComponent<Engine::BoxCollider>();
    // Twice the half width gives a 20 by 20 area. As a trigger it notices what is inside without
    // blocking its movement.
    box->SetSize(Engine::Vector3{2.f * k_AreaHalfWidth, 2.f * k_AreaHalfWidth, 4.f});
    box->SetIsTrigger(true);
    // Steps run in the order they were added, after the managers, the pools and the play area
    // exist, so a step may rely on them.
    for (auto& step : m_LevelSteps) step(i_Scene, *level);
    // The level is handed over switched off, after it has been filled; turning it on is left to
    // the game's own level loading.
    level->SetActive(false);
  }

  std::shared_ptr<LevelDesignData> m_Design = std::make_shared<LevelDesignData>();
  std::vector<std::function<void(Engine::Scene&, Engine::GameObject&)>> m_LevelSteps;
};

}  // namespace Popfall::Testing
