/*
 * Creates the objects that turn touches into game input and the plane their rays hit. The touch
 * handler gets separate layer masks for the surface, the darts and the merge cells. The surface's
 * layer is named on demand through one function, so the handler's mask and the collider agree on
 * the index.
 */
#include "game/Assembly/InputTemplates.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Layers.h"
#include "game/Gameplay/Grid/MergeGridTemplate.h"
#include "game/Gameplay/Grid/TouchHandler.h"
#include "game/Input/IdleClickManager.h"
#include "game/Input/InputManager.h"
#include "game/Input/TapHandler.h"
#include "game/Screens/ButtonKeys.h"
#include "game/Screens/JoystickUI.h"

namespace Popfall {

namespace {

constexpr int k_TouchSurfaceLayerIndex = 17;  // the first free index after the game's named layers
// Covers the widest level and the tallest column with the grid above it.
const Engine::Vector3 k_TouchSurfaceSize{400.f, 1200.f, 0.1f};
// With the size above, the plane spans x from -200 to 200 and y from -1000 to 200.
const Engine::Vector3 k_TouchSurfaceCentre{0.f, -400.f, 0.f};

// Turns a layer index into a one-bit mask: 17 gives 1 << 17, or 131072. An index that is not valid
// gives 0, which selects no layer and avoids an undefined shift.
std::uint32_t MaskOf(int i_Layer) { return Engine::Layers::IsValid(i_Layer) ? 1u << i_Layer : 0u; }

void BuildTouchSurface(Engine::Scene& i_Scene) {
  Engine::GameObject* surface = i_Scene.CreateGameObject("TouchSurface");
  surface->SetLayer(TouchSurfaceLayer());
  surface->GetTransform().SetPosition(k_TouchSurfaceCentre);
  auto* collider = surface->AddComponent<Engine::BoxCollider>();
  collider->SetSize(k_TouchSurfaceSize);
  collider->SetIsTrigger(true);
  collider->SetQueryOnly(true);  // only touch rays look for it
}

}  // namespace

int TouchSurfaceLayer() {
  const int existing = Engine::Layers::NameToLayer(k_TouchSurfaceLayerName);
  // A name already registered wins, so repeated calls return the same index.
  if (existing >= 0) return existing;
  Engine::Layers::SetName(k_TouchSurfaceLayerIndex, k_TouchSurfaceLayerName);
  return k_TouchSurfaceLayerIndex;
}

void AddInputManagers(Engine::Scene& i_Scene, Engine::GameObject* i_ManagersRoot) {
  i_Scene.CreateGameObject("InputManager", i_ManagersRoot)->AddComponent<InputManager>();
  auto* touch = i_Scene.CreateGameObject("TouchHandler", i_ManagersRoot)->AddComponent<TouchHandler>();
  touch->m_TouchSurfaceLayer = MaskOf(TouchSurfaceLayer());
  touch->m_DartLayer = MaskOf(Engine::Layers::NameToLayer("Knife"));
  touch->m_CellLayer = MaskOf(MergeCellLayer());
  i_Scene.CreateGameObject("TapHandler", i_ManagersRoot)->AddComponent<TapHandler>();
  i_Scene.CreateGameObject("IdleClickManager", i_ManagersRoot)->AddComponent<IdleClickManager>();
  i_Scene.CreateGameObject("ButtonKeys", i_ManagersRoot)->AddComponent<ButtonKeys>();
  JoystickUI::Build(i_Scene);
  BuildTouchSurface(i_Scene);
}

}  // namespace Popfall
