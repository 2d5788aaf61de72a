#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Data/Assets.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Render/Camera.h"
#include "engine/Render/NullRenderDevice.h"
#include "engine/Render/RenderSystem.h"
#include "engine/UI/EventSystem.h"
#include "game/Assembly/GameSceneBuilder.h"
#include "game/Assembly/InputTemplates.h"
#include "game/Autoplay/AutoplayTemplate.h"
#include "game/Camera/CameraManager.h"
#include "game/Camera/CameraRigTemplate.h"
#include "game/Config/GameConfig.h"
#include "game/GameFlow/LevelManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Gameplay/Dart/DartTemplate.h"
#include "game/Gameplay/Grid/MergeCell.h"
#include "game/Gameplay/Grid/MergeGrid.h"
#include "game/Gameplay/Grid/MergeGridTemplate.h"
#include "game/Gameplay/Targets/TargetTemplates.h"
#include "game/Input/InputManager.h"
#include "tests/support/GameTestWorld.h"

namespace Popfall::Testing {

// A small board that replaces the first configured level, so tests do not depend on shipped content.
struct ControlLevel {
  std::vector<BalloonData> balloons;
  std::optional<Engine::Vector3> chest;
  float cameraMinimumHeight = -100.f;
  int rows = 6;
  bool useShippedLevel = false;  // play the shipped first level when it has a board
};

// The game world with what input, camera and autoplay need: physics, the UI event system, rendering
// on a null device, the input managers and the camera rig (unless the scene builder already adds
// them), and a level board.
class ControlWorld {
 public:
  explicit ControlWorld(ControlLevel i_Level = {})
      : m_World(TestWorldOptions{.start = false}), m_Level(std::move(i_Level)) {
    AddSystems();
  }

  // Loads the scene and runs the first frame.
  void Start(bool i_WithAutoplay = false) {
    m_World.Scene().LoadScene(
        [this, i_WithAutoplay](Engine::Scene& i_Scene) { Build(i_Scene, i_WithAutoplay); });
    m_World.RunFrames(1);
  }

  // Quits and launches again over the same store, with the same systems and board.
  void Restart(bool i_WithAutoplay = false) {
    m_World.Restart(false);
    AddSystems();
    Start(i_WithAutoplay);
  }

  TestWorld& Game() { return m_World; }
  bool UsesShippedLevel() const { return m_UsesShippedLevel; }
  Engine::VirtualPointer& Pointer() { return m_World.Input().GetVirtualPointer(); }
  void RunFrames(int i_Count) { m_World.RunFrames(i_Count); }
  Level& Board() { return *Level::Current(); }
  MergeCell& Cell(std::size_t i_Index) { return *Board().MergeGrid()->ActiveCells().at(i_Index); }
  DartController* DartIn(std::size_t i_Index) {
    return dynamic_cast<DartController*>(Cell(i_Index).CellOccupier());
  }

  // Where a world point is on the screen, through the main camera.
  static Engine::Vector2 ScreenOf(const Engine::Vector3& i_World) {
    const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(i_World);
    return {screen.x, screen.y};
  }

  // Press on i_From, move to i_To in i_MoveFrames, hold, release, and let the result settle.
  void DragWorld(const Engine::Vector3& i_From, const Engine::Vector3& i_To, int i_MoveFrames = 8) {
    Pointer().Press(ScreenOf(i_From));
    Pointer().Wait(2);
    for (int i = 1; i <= i_MoveFrames; ++i)
      Pointer().MoveTo(
          ScreenOf(i_From + (i_To - i_From) * (static_cast<float>(i) / static_cast<float>(i_MoveFrames))));
    Pointer().Wait(4);
    Pointer().Release();
    RunFrames(i_MoveFrames + 8);
  }

 private:
  void AddSystems() {
    Engine::World& world = m_World.World();
    if (!world.GetSystem<Engine::PhysicsWorld>()) world.AddSystem(std::make_unique<Engine::PhysicsWorld>());
    if (!world.GetSystem<Engine::EventSystem>()) world.AddSystem(std::make_unique<Engine::EventSystem>());
    // Rendering without pixels, for what sight does: balloons and targets wake when seen.
    Engine::RenderSystem::SetAssetRoot(Engine::Assets::Root().string());
    if (!world.GetSystem<Engine::RenderSystem>())
      world.AddSystem(std::make_unique<Engine::RenderSystem>(std::make_unique<Engine::NullRenderDevice>()));
  }
  void Build(Engine::Scene& i_Scene, bool i_WithAutoplay);
  void ReplaceFirstLevel(Engine::Scene& i_Scene);

  TestWorld m_World;
  ControlLevel m_Level;
  bool m_UsesShippedLevel = false;
};

inline void ControlWorld::Build(Engine::Scene& i_Scene, bool i_WithAutoplay) {
  BuildGameScene(i_Scene);
  if (!i_Scene.FindObjectOfType<InputManager>(true)) AddInputManagers(i_Scene, i_Scene.Find("Managers"));
  if (!i_Scene.FindObjectOfType<CameraManager>(true)) BuildCameraRig(i_Scene);
  if (!i_Scene.HasTemplate(k_DartTemplate)) RegisterDartTemplates(i_Scene);
  if (!i_Scene.HasTemplate(k_BalloonTemplate)) RegisterTargetTemplates(i_Scene);
  ReplaceFirstLevel(i_Scene);
  if (i_WithAutoplay) BuildAutoplay(i_Scene, true);
}

inline void ControlWorld::ReplaceFirstLevel(Engine::Scene& i_Scene) {
  const std::vector<std::string>& names = GameConfig::Instance().Levels.Levels;
  Engine::GameObject* manager = i_Scene.Find("LevelManager");
  if (names.empty() || !manager) return;
  Engine::GameObject* shipped = manager->FindDescendant(names.front());
  m_UsesShippedLevel = m_Level.useShippedLevel && shipped && shipped->GetComponent<Level>();
  if (m_UsesShippedLevel) return;
  if (shipped) shipped->SetName(names.front() + " (replaced)");
  Engine::GameObject* object = i_Scene.CreateGameObject(names.front(), manager);
  auto* board = object->AddComponent<Level>();
  board->GetLevelData().SetOptionalData(names.front(), "", "");
  board->SetLevelDesignData(std::make_shared<LevelDesignData>(LevelDesignData{m_Level.balloons}));
  board->SetCameraMinimumHeight(m_Level.cameraMinimumHeight);
  BuildMergeGrid(i_Scene, object, m_Level.rows, 4);
  Engine::GameObject* area = i_Scene.CreateGameObject("Level Area", object);
  area->GetTransform().SetLocalPosition({0.f, -100.f, 0.f});
  auto* box = area->AddComponent<Engine::BoxCollider>();
  box->SetSize({12.f, 260.f, 10.f});
  box->SetIsTrigger(true);
  if (m_Level.chest) BuildChest(i_Scene, object, *m_Level.chest);
  object->SetActive(false);
}

}  // namespace Popfall::Testing
