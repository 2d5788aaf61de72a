#pragma once

#include <string>

namespace BrindleSDKSlim {

// A new random (version 4) GUID: 36 lowercase characters grouped 8-4-4-4-12.
std::string NewGuidText();

}  // namespace BrindleSDKSlim
