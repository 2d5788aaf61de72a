#pragma once

#include "engine/Core/Component.h"

namespace Popfall {

// Sits beside a target's picture: balloons, bombs and power-ups stay inert (kinematic) until a
// camera first sees them, and then the body of the object that owns the picture wakes. The engine
// tells only the renderer's own object, hence a component next to it.
class WakeBodyWhenSeen : public Engine::Component {
 public:
  void OnBecameVisible() override;
};

}  // namespace Popfall
