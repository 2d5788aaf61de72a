#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Coroutine.h"

namespace BrindleSDKSlim {

// Runs i_Call on the main thread i_Seconds of real time later, as a routine of i_Owner: it never
// runs once the owner is gone, and a game reset's tween kill does not touch it.
void CallAfterRealtime(Engine::Component& i_Owner, float i_Seconds, std::function<void()> i_Call);

}  // namespace BrindleSDKSlim
