#include "sdk/Storage/StoredInt.h"

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Data/Prefs.h"

namespace BrindleSDKSlim {

namespace {

// Stored values are read on every access, so a damaged one would otherwise log every frame.
std::set<std::string, std::less<>>& ReportedKeys() {
  static std::set<std::string, std::less<>> s_Keys;
  return s_Keys;
}

}  // namespace

int ReadStoredInt(std::string_view i_Key, int i_Default) {
  const long long stored = Engine::Prefs::GetInt(i_Key, i_Default);
  if (stored >= std::numeric_limits<std::int32_t>::min() &&
      stored <= std::numeric_limits<std::int32_t>::max())
    return static_cast<int>(stored);
  if (ReportedKeys().emplace(i_Key).second)
    Engine::Log::Warn("stored '{}' ({}) does not fit a 32-bit integer; it reads as {}", i_Key, stored,
                      i_Default);
  return i_Default;
}

}  // namespace BrindleSDKSlim
