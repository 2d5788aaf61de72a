/*
 * Gives board tests a fixture that assembles a small level in code on top of the shipped
 * configuration. The constructor prepares the world without a scene, Load builds the scene and
 * runs one frame, and the accessors then reach the managers, the grid, darts and balloons. Load
 * must come before Board, Grid or whatever goes through them, because they dereference the current
 * level unchecked. Restart brings back the world and its systems but no scene, so Load has to
 * follow it too.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Prefs.h"
#include "engine/Math/AnimationCurve.h"
#include "engine/Math/Random.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Layers.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Render/Camera.h"
#include "engine/Render/NullRenderDevice.h"
#include "engine/Render/RenderSystem.h"
#include "game/Config/GameConfig.h"
#include "game/Economy/EconomyHandler.h"
#include "game/GameFlow/GameManager.h"
#include "game/GameFlow/LevelManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Gameplay/Dart/DartTemplate.h"
#include "game/Gameplay/Grid/MergeCell.h"
#include "game/Gameplay/Grid/MergeGrid.h"
#include "game/Gameplay/Grid/MergeGridTemplate.h"
#include "game/Gameplay/Targets/Balloon.h"
#include "game/Gameplay/Targets/Health.h"
#include "game/Gameplay/Targets/TargetTemplates.h"
#include "game/Pools/PoolManager.h"
#include "game/Storage/StorageManager.h"
#include "sdk/GameFlow/CultureInfoManager.h"
#include "sdk/GameFlow/ManagersBase.h"
#include "sdk/RemoteSettings/RemoteSettingsManager.h"
#include "sdk/Tools/ShortcutsManager.h"
#include "tests/support/GameTestWorld.h"

namespace Popfall::Testing {

// A board scene on the headless test world, with physics and rendering on a null device: managers,
// the economy, pools of darts, death bursts and balloons, a camera on the top of the level, and one
// level with a five-row grid, a play area and a design.
struct BoardSceneOptions {
  // Copied into the level's design data; an empty list gives a board without balloons.
  std::vector<BalloonData> balloons;
  int gridRows = 5;
};

class BoardTest : public ::testing::Test {
 protected:
  // The stock game scene stays unbuilt, so that each test can pass its own board to Load. The
  // fixed seed gives each test the same random sequence from its start; Restart does not seed
  // again.
  BoardTest() : m_Game(TestWorldOptions{.developmentBuild = false, .start = false}) {
    m_Game.World().AddSystem(std::make_unique<Engine::PhysicsWorld>());
    AddNullRendering();
    Engine::Random::Seed(1234);
  }

  // The options are stored before loading because Build reads them from m_Options inside the
  // callback. They are replaced as a whole: a later Load without arguments goes back to no
  // balloons and five rows.
  void Load(BoardSceneOptions i_Options = {}) {
    m_Options = std::move(i_Options);
    m_Game.Scene().LoadScene([this](Engine::Scene& i_Scene) { Build(i_Scene); });
    m_Game.RunFrames(1);
  }

  // Quits (committing the store) and launches a fresh world with physics on the same data.
  void Restart() {
    // False leaves the stock game scene out. The relaunch creates a new World, which has lost the
    // systems this fixture added, so physics and rendering are added again before the next Load.
    m_Game.Restart(false);
    m_Game.World().AddSystem(std::make_unique<Engine::PhysicsWorld>());
    AddNullRendering();
  }

  GamePlayVariablesEditor& Tuning() { return GameConfig::Instance().GamePlay; }
  Level& Board() { return *Level::Current(); }
  MergeGrid& Grid() { return *Board().MergeGrid(); }
  GameManager& Flow() { return GameManager::Instance(); }
  StorageManager& Storage() { return StorageManager::Instance(); }
  EconomyHandler& Economy() { return EconomyHandler::Instance(); }
  TestWorld& Game() { return m_Game; }
  void RunFrames(int i_Count) { m_Game.RunFrames(i_Count); }
  void RunSeconds(double i_Seconds) { m_Game.RunSeconds(i_Seconds); }

  // The first level's object name in the shipped sequence.
  static std::string LevelName() { return GameConfig::Instance().Levels.Levels.at(0); }

  DartController& DartAt(std::size_t i_Index) { return *Board().Darts().at(i_Index); }
  MergeCell& ActiveCell(std::size_t i_Index) { return *Grid().ActiveCells().at(i_Index); }
  // A snapshot of pointers the caller does not own: balloons placed afterwards do not appear in
  // it.
  std::vector<Balloon*> PlacedBalloons() {
    std::vector<Balloon*> out;
    for (const auto& balloon : Board().Balloons()) out.push_back(balloon.Get());
    return out;
  }

  // A static object on a layer, for hits that are not balloons (borders, walls).
  Engine::GameObject& MakeObstacle(const char* i_Layer, const char* i_Tag = "Untagged") {
    // Sets just a name, a layer and a tag; a test that needs real contacts must add a collider
    // itself.
    Engine::GameObject* object = m_Game.Scene().CreateGameObject(std::string("Obstacle ") + i_Layer);
    object->SetLayer(Engine::LayerMask::NameToLayer(i_Layer));
    object->SetTag(i_Tag);
    return *object;
  }

  // One key is enough for a flat curve: there is no second key to interpolate towards.
  static Engine::AnimationCurve Constant(float i_Value) {
    return Engine::AnimationCurve({Engine::Keyframe{1.f, i_Value}});
  }

 private:
  // Rendering without pixels, for what sight does: balloons wake when the camera sees them.
  void AddNullRendering() {
    m_Game.World().AddSystem(
        std::make_unique<Engine::RenderSystem>(std::make_unique<Engine::NullRenderDevice>()));
  }

  // Runs inside LoadScene. Types and templates are registered first, then come the managers and
  // pools, and the level last, so that each step finds what it refers to by type or template name.
  void Build(Engine::Scene& i_Scene) {
    using namespace BrindleSDKSlim;
    GameManagerBase::SetCreatedType<GameManager>();
    LevelManagerBase::SetCreatedType<LevelManager>();
    StorageManagerBase::SetCreatedType<StorageManager>();
    PoolManagerBase::SetCreatedType<PoolManager>();
    RegisterDartTemplates(i_Scene);
    RegisterTargetTemplates(i_Scene);

    Engine::GameObject* root = i_Scene.CreateGameObject("Managers");
    root->AddComponent<ManagersBase>();
    i_Scene.CreateGameObject("CultureInfoManager", root)->AddComponent<CultureInfoManager>();
    i_Scene.CreateGameObject("StorageManager", root)->AddComponent<StorageManager>();
    i_Scene.CreateGameObject("RemoteSettingsManager", root)->AddComponent<RemoteSettingsManager>();
    i_Scene.CreateGameObject("GameManager", root)->AddComponent<GameManager>();
    i_Scene.CreateGameObject("ShortcutsManager", root)->AddComponent<ShortcutsManager>();
    i_Scene.CreateGameObject("EconomyHandler", root)->AddComponent<EconomyHandler>();

    auto* pools = i_Scene.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    // Pools name their templates by key, which is why the templates are registered above.
    pools->PoolItemsDefinition[ePoolType::Dart] = PoolConfig{false, k_DartTemplate, {}, 10};
    pools->PoolItemsDefinition[ePoolType::DartDeathVFX] = PoolConfig{false, k_DartDeathVFXTemplate, {}, 4};
    pools->PoolItemsDefinition[ePoolType::Balloon] = PoolConfig{false, k_BalloonTemplate, {}, 8};

    Engine::GameObject* manager = i_Scene.CreateGameObject("LevelManager");
    manager->AddComponent<LevelManager>();
    // The object and its level data carry the same configured name and the object sits under the
    // level manager, so this board stands in for the first level of the sequence. Keep the two
    // names equal.
    Engine::GameObject* level = i_Scene.CreateGameObject(LevelName(), manager);
    auto* board = level->AddComponent<Level>();
    board->GetLevelData().SetOptionalData(LevelName(), "", "");
    auto design = std::make_shared<LevelDesignData>();
    // Balloons are the one part of the design a test can choose here; the other fields keep their
    // defaults.
    design->Balloons = m_Options.balloons;
    board->SetLevelDesignData(design);
    board->SetCameraMinimumHeight(-60.f);
    Engine::GameObject* area = i_Scene.CreateGameObject("Level Area", level);
    // The box encloses the whole board, so on an ordinary layer it could catch raycasts meant for
    // the objects inside it.
    area->SetLayer(Engine::Layers::k_IgnoreRaycast);
    // With the box centred on its object, a height of 120 around y = -40 spans -100 to 20 in the
    // level's space. That holds both the grid at y = 4 and the camera's minimum height of -60.
    area->GetTransform().SetLocalPosition(Engine::Vector3{0.f, -40.f, 0.f});
    auto* box = area->AddComponent<Engine::BoxCollider>();
    box->SetSize(Engine::Vector3{12.f, 120.f, 6.f});
    box->SetIsTrigger(true);
    // The game's view of the top of the level: the grid and the first balloons below it.
    Engine::GameObject* camera = i_Scene.CreateGameObject("Main Camera");
    camera->SetTag(Engine::Camera::k_MainCameraTag);
    // From 20 units away, a vertical angle of 60 degrees shows about 11.5 units above and below y
    // = -5, roughly -16.5 to 6.5 at z = 0. The grid at y = 4 is in view, while balloons far below
    // start out of sight.
    camera->GetTransform().SetPosition(Engine::Vector3{0.f, -5.f, -20.f});
    camera->AddComponent<Engine::Camera>()->fieldOfView = 60.f;
    Engine::GameObject* grid = BuildMergeGrid(i_Scene, level, m_Options.gridRows, 4);
    grid->GetTransform().SetLocalPosition(Engine::Vector3{0.f, 4.f, 0.f});
    // Switched off once the area and grid are attached. Nothing in this fixture switches it on
    // again; that is left to the game's own flow.
    level->SetActive(false);
  }

  TestWorld m_Game;
  BoardSceneOptions m_Options;
};

}  // namespace Popfall::Testing
