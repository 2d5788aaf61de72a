#pragma once

#include "app/CommandLine.h"

namespace Popfall {

// Runs the game in a window or headless; returns the exit code.
int LaunchGame(const CommandLineOptions& i_Options);

}  // namespace Popfall
