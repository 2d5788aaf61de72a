#pragma once

#include <string_view>

#include "engine/Data/Prefs.h"

namespace BrindleSDKSlim {

// Booleans live in the store as the integers 1 and 0; only a stored 1 reads as true.
inline bool ReadStoredBool(std::string_view i_Key, bool i_Default) {
  return Engine::Prefs::GetInt(i_Key, i_Default ? 1 : 0) == 1;
}
inline void WriteStoredBool(std::string_view i_Key, bool i_Value) {
  Engine::Prefs::SetInt(i_Key, i_Value ? 1 : 0);
}

}  // namespace BrindleSDKSlim
