/*
 * Expands the key list a second time, into one array built at compile time.
 */
#include "sdk/Analytics/EventsNamesDefault.h"

namespace BrindleSDKSlim {

const std::array<EventEntry, 91>& EventsNamesDefault::All() {
#define BRINDLE_ANALYTICS_LIST(i_Key, i_Value) EventsNamesDefault::i_Key,
  // A row beyond 91 fails to compile.
  static constexpr std::array<EventEntry, 91> k_All{BRINDLE_ANALYTICS_KEYS(BRINDLE_ANALYTICS_LIST)};
#undef BRINDLE_ANALYTICS_LIST
  return k_All;
}

}  // namespace BrindleSDKSlim
