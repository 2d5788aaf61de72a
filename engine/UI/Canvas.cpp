/*
 * Keeps a list of the enabled canvases, sizes their root rects and converts points between canvas
 * units and screen pixels. Screen-space canvases convert by dividing or multiplying by the scale
 * factor, while world-space ones project through a camera. CollectRootCanvases filters the shared
 * list by scene and sorts it into drawing order. Enabling and disabling maintain the list and mark
 * the rects below as stale.
 */
#include "engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Input/Screen.h"
#include "engine/UI/CanvasScaler.h"

namespace Engine {

namespace {

// One list serves all scenes. The pointers do not own, so a canvas has to leave the list before it
// is gone.
std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

std::uint64_t g_NextEnableOrder = 0;

int ModeRank(Canvas::RenderMode i_Mode) {
  switch (i_Mode) {
    case Canvas::RenderMode::WorldSpace:
      return 0;
    case Canvas::RenderMode::ScreenSpaceCamera:
      return 1;
    case Canvas::RenderMode::ScreenSpaceOverlay:
      return 2;
  }
  return 2;
}

}  // namespace

// Covers a canvas destroyed without OnDisable; erasing one that is not listed does nothing.
Canvas::~Canvas() { std::erase(Enabled(), this); }

// Which canvas is a root, and so where the rects below are laid out from, follows the canvases
// switched on above them.
void Canvas::OnEnable() {
  // A new number on each enable puts a canvas that was switched off and on again after its equals
  // in sorting order.
  m_EnableOrder = ++g_NextEnableOrder;
  if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
  RectTransform::MarkStaleFrom(GetGameObject());
}

void Canvas::OnDisable() {
  std::erase(Enabled(), this);
  RectTransform::MarkStaleFrom(GetGameObject());
}

// An enabled scaler wins over m_ScaleFactor. The result of the fallback is kept above 0 because
// Size and ScreenToCanvas divide by it.
float Canvas::ScaleFactor() const {
  if (renderMode == RenderMode::WorldSpace) return 1.f;
  const auto* scaler = GetGameObject().GetComponent<CanvasScaler>();
  if (scaler && scaler->IsEnabled()) return scaler->ComputeScaleFactor(Screen::Size());
  return m_ScaleFactor > 0.f ? m_ScaleFactor : 1.f;
}

Vector2 Canvas::Size() const { return RootNode().rect.Size(); }

// Only enabled canvases on the parents count, so switching one off can turn the canvases nested in
// it into roots.
bool Canvas::IsRootCanvas() const {
  for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
    const auto* canvas = t->GetGameObject().GetComponent<Canvas>();
    if (canvas && canvas->IsEnabled()) return false;
  }
  return true;
}

Camera* Canvas::ProjectionCamera() const {
  if (Camera* camera = worldCamera.Get()) return camera;
  return Camera::Main();
}

RectNode Canvas::RootNode() const {
  const RectLayout& layout = RectTransform::LayoutOf(GetGameObject());
  const Vector2 size =
      renderMode == RenderMode::WorldSpace ? layout.sizeDelta : Screen::Size() / ScaleFactor();
  // The rect is laid out around the pivot. A 1920x1080 screen at scale 2 is 960x540 units; with
  // the pivot at 0.5, min is (-480, -270).
  const Vector2 min = -layout.pivot * size;
  RectNode node;
  node.rect = Rect{min.x, min.y, size.x, size.y};
  // Moves the rect's lower left corner to the origin of canvas space: in that example the
  // translation is (480, 270). World canvases keep the pivot as their origin.
  if (renderMode != RenderMode::WorldSpace) node.toCanvas[2] = Vector3{-min, 1.f};
  return node;
}

bool Canvas::CanvasToScreen(Vector2 i_Canvas, Vector2& o_Screen) const {
  if (renderMode != RenderMode::WorldSpace) {
    o_Screen = i_Canvas * ScaleFactor();
    return true;
  }
  const Camera* camera = ProjectionCamera();
  if (!camera) return false;
  const Vector3 screen = camera->WorldToScreenPoint(GetTransform().TransformPoint(Vector3{i_Canvas, 0.f}));
  // A point at or behind the camera has no usable screen position.
  if (screen.z <= 0.f) return false;
  o_Screen = Vector2{screen.x, screen.y};
  return true;
}

bool Canvas::ScreenToCanvas(Vector2 i_Screen, Vector2& o_Canvas) const {
  if (renderMode != RenderMode::WorldSpace) {
    o_Canvas = i_Screen / ScaleFactor();
    return true;
  }
  // Intersects the ray through the pixel with the canvas plane, then takes the hit into the
  // canvas's local space.
  const Camera* camera = ProjectionCamera();
  if (!camera) return false;
  const Ray ray = camera->ScreenPointToRay(i_Screen);
  const Vector3 normal = GetTransform().Forward();
  const float facing = glm::dot(ray.direction, normal);
  // A ray almost parallel to the plane would divide by nearly zero.
  if (std::abs(facing) < 1e-6f) return false;
  const float distance = glm::dot(GetTransform().Position() - ray.origin, normal) / facing;
  // The plane lies behind the start of the ray.
  if (distance < 0.f) return false;
  const Vector3 local = GetTransform().InverseTransformPoint(ray.GetPoint(distance));
  o_Canvas = Vector2{local.x, local.y};
  return true;
}

void Canvas::CollectRootCanvases(const Scene& i_Scene, std::vector<Canvas*>& o_Canvases) {
  o_Canvases.clear();
  for (Canvas* canvas : Enabled()) {
    if (&canvas->GetGameObject().GetScene() != &i_Scene) continue;
    if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
    o_Canvases.push_back(canvas);
  }
  auto before = [](const Canvas* i_A, const Canvas* i_B) {
    const int rankA = ModeRank(i_A->renderMode), rankB = ModeRank(i_B->renderMode);
    if (rankA != rankB) return rankA < rankB;
    if (i_A->sortingOrder != i_B->sortingOrder) return i_A->sortingOrder < i_B->sortingOrder;
    // Enable orders differ between enabled canvases, so no tie is left and the result does not
    // depend on the order of the list.
    return i_A->m_EnableOrder < i_B->m_EnableOrder;
  };
  // Insertion sort: few canvases, and std::stable_sort may allocate.
  for (std::size_t i = 1; i < o_Canvases.size(); ++i)
    for (std::size_t j = i; j > 0 && before(o_Canvases[j], o_Canvases[j - 1]); --j)
      std::swap(o_Canvases[j], o_Canvases[j - 1]);
}

}  // namespace Engine
