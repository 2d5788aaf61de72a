#pragma once

// The haptic kinds live with the configuration, whose records name them.
#include "sdk/Config/eHapticType.h"
