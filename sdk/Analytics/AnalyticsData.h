#pragma once

#include "sdk/Analytics/EventsSO.h"

namespace BrindleSDKSlim {

// What every module receives when it is woken.
class InitializationDataBase {
 public:
  virtual ~InitializationDataBase() = default;
  const EventsSO* i_Events = nullptr;
};

// Rewritten every frame and passed with every event.
class DynamicDataBase {
 public:
  virtual ~DynamicDataBase() = default;
  int CurrentLevel = 0;
  int FPSAveragePreviousLevel = 0;
  int FPSTickPreviousLevel = 0;
};

}  // namespace BrindleSDKSlim
