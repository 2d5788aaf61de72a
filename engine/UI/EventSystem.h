#pragma once

#include <vector>

#include "engine/Core/World.h"
#include "engine/Input/Touch.h"
#include "engine/UI/PointerEventData.h"

namespace Engine {

class Canvas;
class Graphic;
class InputSystem;

// Each frame, after input: raycasts every touch against the raycast-target graphics of all
// root canvases (topmost = drawn last), sends pointer, click and drag events to handlers on the
// target or its parents, and tells game code whether a pointer is over the UI, so gameplay
// input falls through when nothing of the UI takes it. Add it to the world after the InputSystem.
class EventSystem final : public WorldSystem {
 public:
  static constexpr float k_DragThreshold = 10.f;  // pixels before a press becomes a drag

  // The current world's event system, or null.
  static EventSystem* Current();
  // Whether any pointer of the current world's event system is over a UI graphic.
  static bool IsPointerOverUI();

  void BeginFrame(World& i_World) override;

  // Whether this frame's touch of that finger is over a UI graphic (also in its Ended frame).
  bool IsPointerOverGameObject(int i_FingerId) const;
  bool IsAnyPointerOverGameObject() const;
  // The pointer data of a finger seen this frame, or null.
  const PointerEventData* GetPointerData(int i_FingerId) const;

  // The topmost raycast target under a screen point among a scene's canvases, or null.
  Graphic* Raycast(const Scene& i_Scene, Vector2 i_Screen);

 private:
  struct Pointer {
    PointerEventData data;
    std::vector<Ref<GameObject>> hovered;  // the pointer target and its parents
    bool seen = false;
    bool pressed = false;
  };

  Pointer& PointerFor(int i_FingerId);
  void Process(Pointer& io_Pointer, const Touch& i_Touch, double i_Now);
  void Press(Pointer& io_Pointer, double i_Now);
  void Move(Pointer& io_Pointer);
  void Release(Pointer& io_Pointer, bool i_Canceled);
  void UpdateHover(Pointer& io_Pointer, GameObject* i_Target);

  std::vector<Pointer> m_Pointers;
  std::vector<Canvas*> m_Canvases;
  std::vector<Ref<GameObject>> m_NewHover;  // scratch
};

}  // namespace Engine
