#pragma once

#include <string>

#include "engine/Core/Event.h"

namespace BrindleSDKSlim {

enum class eLogType { Error, Exception };

// The error and critical ("exception") lines of our developer log, for the services that report
// them. Lines may be written on any thread; they are queued and raised on the main thread when
// the analytics manager drains the queue each frame.
class DeveloperLogHook {
 public:
  // message, stack trace, type
  static inline Engine::Event<const std::string&, const std::string&, eLogType> OnLogMessage;

  // Attaches the hook to the developer log once per process.
  static void Install();
  static void Drain();
};

}  // namespace BrindleSDKSlim
