#pragma once

#include <functional>

#include "engine/Core/Time.h"
#include "engine/Core/World.h"

namespace Examples {

// Runs i_Count frames of a world made with a ManualClock, 1/60 s each, as a headless game does:
// advance the clock, then run the frame. i_AfterFrame, when given, runs after each frame.
inline void RunFrames(Engine::World& i_World, int i_Count, const std::function<void()>& i_AfterFrame = {}) {
  auto& clock = static_cast<Engine::ManualClock&>(i_World.GetClock());
  for (int i = 0; i < i_Count; ++i) {
    clock.Advance(1.0 / 60.0);
    i_World.RunFrame();
    if (i_AfterFrame) i_AfterFrame();
  }
}

}  // namespace Examples
