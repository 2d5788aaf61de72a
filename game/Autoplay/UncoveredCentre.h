#pragma once

#include <optional>

#include "engine/Core/MathTypes.h"

namespace Engine {
class GameObject;
}

namespace Popfall {

// Where a finger taps i_Target: the centre of its screen rectangle, provided the event system's
// raycast there reaches i_Target (or one of its children). A person taps only what is on top, so
// a button under another window is out of reach until that window goes. None when i_Target has no
// screen rectangle or something else covers its centre.
std::optional<Engine::Vector2> UncoveredCentre(Engine::GameObject& i_Target);

}  // namespace Popfall
