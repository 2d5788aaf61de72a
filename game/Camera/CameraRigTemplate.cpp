/*
 * Builds the camera objects in code: a separate UI camera, and a rig whose gimbal and dolly carry
 * the main camera. CameraManager, placed on the rig, finds these objects by name, so renaming one
 * here means changing its lookup too.
 */
#include "game/Camera/CameraRigTemplate.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Render/Camera.h"
#include "game/Camera/CameraManager.h"
#include "game/Camera/CameraShake.h"

namespace Popfall {

namespace {

constexpr float k_CameraDistance = -20.f;
constexpr float k_FieldOfView = 60.f;

Engine::GameObject* Child(Engine::Scene& i_Scene, const char* i_Name, Engine::GameObject* i_Parent) {
  return i_Scene.CreateGameObject(i_Name, i_Parent);
}

}  // namespace

Engine::GameObject* BuildCameraRig(Engine::Scene& i_Scene) {
  Engine::Scene::BuildScope scope(i_Scene);
  Engine::GameObject* uiCameraObject = Child(i_Scene, "Camera UI", nullptr);
  auto* uiCamera = uiCameraObject->AddComponent<Engine::Camera>();
  uiCamera->orthographic = true;

  Engine::GameObject* rig = Child(i_Scene, "CameraRig", nullptr);
  Engine::GameObject* gimbal = Child(i_Scene, "Gimbal", rig);
  Engine::GameObject* dolly = Child(i_Scene, "Dolly", gimbal);
  Engine::GameObject* mainCameraObject = Child(i_Scene, "Main Camera", dolly);
  mainCameraObject->SetTag(Engine::Camera::k_MainCameraTag);
  // The offset is local to the dolly, so a dolly zoom moves the camera without altering this
  // distance.
  mainCameraObject->GetTransform().SetLocalPosition({0.f, 0.f, k_CameraDistance});
  auto* mainCamera = mainCameraObject->AddComponent<Engine::Camera>();
  mainCamera->orthographic = false;
  mainCamera->fieldOfView = k_FieldOfView;
  mainCameraObject->AddComponent<CameraShake>();
  // A direct child of the rig, so it follows the rig's height but not the dolly's zoom.
  Child(i_Scene, "MergePoint", rig);
  // Added last, when the objects it looks up already exist.
  rig->AddComponent<CameraManager>();
  return rig;
}

}  // namespace Popfall
