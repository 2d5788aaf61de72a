#pragma once

// The record lives with the configuration, whose flight settings carry it.
#include "sdk/Config/TweenData.h"
