#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Render/Camera.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

class Scene;

// The root of a UI tree. A screen-space canvas covers the screen (its size in canvas units is
// the screen size divided by the scale factor); a world-space canvas's rect is in world units
// on its transform's x-y plane, projected through the camera.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;         // higher is drawn later (on top), within one render mode
  Ref<Camera> worldCamera;      // camera canvases and world canvases; the main camera when unset
  float planeDistance = 100.f;  // camera canvases

  ~Canvas() override;

  // The CanvasScaler's factor when there is one, else SetScaleFactor's; 1 in world space.
  float ScaleFactor() const;
  void SetScaleFactor(float i_Factor) { m_ScaleFactor = i_Factor; }
  // Size of the root rect in canvas units.
  Vector2 Size() const;
  bool IsRootCanvas() const;
  // The camera a world canvas projects through: worldCamera, else the main camera.
  Camera* ProjectionCamera() const;

  // Canvas space has its origin at the screen's bottom-left for screen-space canvases and at
  // the root's pivot for world canvases. Canvas units to screen pixels and back:
  bool CanvasToScreen(Vector2 i_Canvas, Vector2& o_Screen) const;
  bool ScreenToCanvas(Vector2 i_Screen, Vector2& o_Canvas) const;
  // The root rect's node: screen-space canvases span the screen, world ones their sizeDelta.
  RectNode RootNode() const;

  // Active root canvases of a scene in drawing order: world, then camera, then overlay
  // canvases, each by sortingOrder, ties in order of enabling.
  static void CollectRootCanvases(const Scene& i_Scene, std::vector<Canvas*>& o_Canvases);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float m_ScaleFactor = 1.f;
  std::uint64_t m_EnableOrder = 0;
};

}  // namespace Engine
