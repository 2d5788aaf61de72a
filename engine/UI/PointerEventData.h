#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"

namespace Engine {

class Graphic;

// What the event system knows about one pointer, handed to every pointer handler.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position{0.f};  // screen pixels, (0,0) bottom-left
  Vector2 delta{0.f};
  Vector2 pressPosition{0.f};
  int clickCount = 0;
  double clickTime = 0.0;  // unscaled time of the last press
  bool dragging = false;
  bool eligibleForClick = false;

  Ref<GameObject> pointerEnter;     // the topmost raycast target under the pointer
  Ref<GameObject> pointerPress;     // the object that received the press
  Ref<GameObject> rawPointerPress;  // the raycast target at the press
  Ref<GameObject> pointerDrag;      // the object receiving drag events
  Ref<Graphic> hitGraphic;          // the graphic hit this frame
};

}  // namespace Engine
