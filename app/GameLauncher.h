#pragma once

#include <functional>

#include "app/CommandLine.h"

namespace Engine {
class World;
}

namespace Popfall {

// Runs the game in a window or headless; returns the exit code. i_AtEnd, when set, sees the
// world when the run ends on its own (a replay's last frame, the levels or frames asked for), before it
// quits: tests read the game's state there.
int LaunchGame(const CommandLineOptions& i_Options, const std::function<void(Engine::World&)>& i_AtEnd = {});

}  // namespace Popfall
