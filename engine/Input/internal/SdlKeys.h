#pragma once

#include <SDL2/SDL_keycode.h>

#include "engine/Input/Key.h"

namespace Engine {

// The engine key of an SDL key code; Key::Unknown for keys the engine does not name.
Key KeyFromSdl(SDL_Keycode i_Key);

}  // namespace Engine
