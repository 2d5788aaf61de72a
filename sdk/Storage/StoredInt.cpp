/*
 * Reads integers from the preferences store with a range check, and narrows 64-bit counter results
 * to 32 bits. Keys that fail the check go into one process-wide set, which limits each to a single
 * warning.
 */
#include "sdk/Storage/StoredInt.h"

#include <algorithm>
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

int ReadStoredInt(std::string_view i_Key, int i_Default, int i_Min, int i_Max) {
  const long long stored = Engine::Prefs::GetInt(i_Key, i_Default);
  // The default passes even outside the range, so a missing key is never reported as damaged. The
  // comparison runs in 64 bits, before the cast could cut the value.
  if (stored == i_Default || (stored >= i_Min && stored <= i_Max)) return static_cast<int>(stored);
  if (ReportedKeys().emplace(i_Key).second)
    Engine::Log::Warn("stored '{}' ({}) is outside {}..{}; it reads as {}", i_Key, stored, i_Min, i_Max,
                      i_Default);
  return i_Default;
}

int SaturateToInt(long long i_Value) {
  return static_cast<int>(std::clamp<long long>(i_Value, std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max()));
}

}  // namespace BrindleSDKSlim
