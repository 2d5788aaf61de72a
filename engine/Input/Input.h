#pragma once

#include "engine/Input/Key.h"
#include "engine/Input/Touch.h"

namespace Engine {

class InputSystem;

// Static access to the current world's InputSystem, as game code reads it. Without one there
// are no touches, no buttons and no keys.
class Input {
 public:
  static InputSystem* System();

  static int TouchCount();
  static Touch GetTouch(int i_Index);  // a default touch when out of range
  static Vector2 MousePosition();
  static bool GetMouseButton(int i_Button);
  static bool GetMouseButtonDown(int i_Button);
  static bool GetMouseButtonUp(int i_Button);
  static bool GetKey(Key i_Key);
  static bool GetKeyDown(Key i_Key);
  static bool GetKeyUp(Key i_Key);
};

}  // namespace Engine
