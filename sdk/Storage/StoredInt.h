#pragma once

#include <string_view>

namespace BrindleSDKSlim {

// The store keeps 64-bit integers and the game reads 32-bit ones. A stored value beyond that
// range is damaged: it reads as i_Default, and the first such read of a key logs one line.
int ReadStoredInt(std::string_view i_Key, int i_Default);

}  // namespace BrindleSDKSlim
