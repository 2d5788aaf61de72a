#pragma once

#include <optional>
#include <string>

#include "sdk/Analytics/AnalyticsValue.h"
#include "sdk/Analytics/TimedPool.h"

namespace BrindleSDKSlim {

// One detail of an event: a catalogue key (or a literal name) and its value, with the name and
// value that a module converted them to for its service.
class EventNameObjectPair : public TimedPoolObject<EventNameObjectPair> {
 public:
  std::string OriginalName;
  std::string ConvertedName;
  AnalyticsValue OriginalValue;
  AnalyticsValue ConvertedValue;

  static EventNameObjectPair* CreatePooled(std::string i_OriginalName, AnalyticsValue i_Value);
  void SetConverted(std::string i_ConvertedName) { ConvertedName = std::move(i_ConvertedName); }
  // The value is kept when none is given.
  void SetConverted(std::string i_ConvertedName, std::optional<std::string> i_Value);
};

}  // namespace BrindleSDKSlim
