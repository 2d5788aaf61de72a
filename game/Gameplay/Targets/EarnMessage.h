#pragma once

#include "engine/Core/MathTypes.h"

namespace Popfall {

// The floating "+N" of money earned at a world position (a pop, the chest, a power-up).
void ShowEarnMessage(long long i_Amount, const Engine::Vector3& i_Position);

}  // namespace Popfall
