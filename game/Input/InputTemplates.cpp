/*
 * Builds the scene objects that turn pointer presses into game input. The manager components go
 * under the given root, while the input canvas and the touch surface are created without a parent.
 * The touch handler and the surface have to agree on a layer, which works because both ask
 * EnsureNamedLayer for the same name: the first call claims a slot and the later one finds it.
 */
#include "game/Input/InputTemplates.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Layers.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/Input/IdleClickManager.h"
#include "game/Input/InputManager.h"
#include "game/Input/InputPanel.h"
#include "game/Input/RoundStartKey.h"
#include "game/Input/TapHandler.h"
#include "game/Input/TouchHandler.h"

namespace Popfall {

namespace {

// The search for a free layer starts here, so lower indices are not claimed even when they have no
// name.
constexpr int k_FirstGameLayer = 8;
// Covers the widest level and the tallest column with the grid above it.
const Engine::Vector3 k_TouchSurfaceSize{400.f, 1200.f, 0.1f};
// With the size above, the box spans x from -200 to 200 and y from 200 down to -1000, and it is
// 0.1 thick around z = 0.
const Engine::Vector3 k_TouchSurfaceCentre{0.f, -400.f, 0.f};

// Layer 9 gives 1 << 9 = 512. An invalid index gives 0, a mask that selects no layer, and avoids
// an undefined shift.
std::uint32_t MaskOf(int i_Layer) { return Engine::Layers::IsValid(i_Layer) ? 1u << i_Layer : 0u; }

void BuildInputPanel(Engine::Scene& i_Scene) {
  Engine::GameObject* canvasObject = i_Scene.CreateGameObject("Input Canvas");
  canvasObject->AddComponent<Engine::RectTransform>();
  auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
  canvas->sortingOrder = k_InputCanvasSortingOrder;
  Engine::GameObject* panel = i_Scene.CreateGameObject("Input", canvasObject);
  auto* rect = panel->AddComponent<Engine::RectTransform>();
  // Anchors at opposite corners with a zero size delta make the panel follow its parent's full
  // size at any resolution.
  rect->SetAnchors(Engine::Vector2{0.f}, Engine::Vector2{1.f});
  rect->SetSizeDelta(Engine::Vector2{0.f});
  auto* image = panel->AddComponent<Engine::Image>();
  image->color = Engine::Color::Clear();
  image->raycastTarget = true;
  panel->AddComponent<InputPanel>();
}

void BuildTouchSurface(Engine::Scene& i_Scene) {
  Engine::GameObject* surface = i_Scene.CreateGameObject("TouchSurface");
  surface->SetLayer(EnsureNamedLayer(k_TouchSurfaceLayerName));
  surface->GetTransform().SetPosition(k_TouchSurfaceCentre);
  auto* collider = surface->AddComponent<Engine::BoxCollider>();
  collider->SetSize(k_TouchSurfaceSize);
  collider->SetIsTrigger(true);
}

}  // namespace

int EnsureNamedLayer(const char* i_Name) {
  const int existing = Engine::Layers::NameToLayer(i_Name);
  if (existing >= 0) return existing;
  // Takes the first layer without a name. Naming it is what reserves it, so a later call with
  // another name moves on to the next one.
  for (int layer = k_FirstGameLayer; layer < Engine::Layers::k_Count; ++layer) {
    if (!Engine::Layers::LayerToName(layer).empty()) continue;
    Engine::Layers::SetName(layer, i_Name);
    return layer;
  }
  Engine::Log::Warn("Input: no free layer for '{}'", i_Name);
  return Engine::Layers::k_Default;
}

void AddInputManagers(Engine::Scene& i_Scene, Engine::GameObject* i_ManagersRoot) {
  i_Scene.CreateGameObject("InputManager", i_ManagersRoot)->AddComponent<InputManager>();
  auto* touch = i_Scene.CreateGameObject("TouchHandler", i_ManagersRoot)->AddComponent<TouchHandler>();
  touch->m_TouchSurfaceLayer = MaskOf(EnsureNamedLayer(k_TouchSurfaceLayerName));
  // Looked up without being created, unlike the two layers around it, so "Knife" has to be named
  // before this runs for darts to be picked.
  touch->m_DartLayer = MaskOf(Engine::Layers::NameToLayer("Knife"));
  touch->m_CellLayer = MaskOf(EnsureNamedLayer(k_CellLayerName));
  i_Scene.CreateGameObject("TapHandler", i_ManagersRoot)->AddComponent<TapHandler>();
  i_Scene.CreateGameObject("IdleClickManager", i_ManagersRoot)->AddComponent<IdleClickManager>();
  i_Scene.CreateGameObject("RoundStartKey", i_ManagersRoot)->AddComponent<RoundStartKey>();
  BuildInputPanel(i_Scene);
  BuildTouchSurface(i_Scene);
}

}  // namespace Popfall
