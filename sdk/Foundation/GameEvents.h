#pragma once

#include "engine/Core/Event.h"
#include "sdk/Foundation/LevelData.h"

namespace BrindleSDKSlim {

using GameEvent = Engine::Event<>;
// Carries the current level's record; handlers may update it for the ones after them.
using LevelEvent = Engine::Event<LevelData&>;
using LevelEventObsolete = Engine::Event<>;
using OnScreenChangedEvent = Engine::Event<int, int>;

}  // namespace BrindleSDKSlim
