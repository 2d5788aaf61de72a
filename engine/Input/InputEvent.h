#pragma once

#include <cstdint>

#include "engine/Core/MathTypes.h"

namespace Engine {

// One input event as the InputSystem queues it for a frame: a pointer (finger) step, a mouse
// button other than the left (which is finger 0), or a key.
enum class InputEventKind : std::uint8_t { Down, Move, Up, Cancel, MouseDown, MouseUp, KeyDown, KeyUp };

struct InputEvent {
  InputEventKind kind;
  int id;  // finger, mouse button or Key
  Vector2 position{0.f};

  bool IsPointer() const { return kind <= InputEventKind::Cancel; }
};

}  // namespace Engine
