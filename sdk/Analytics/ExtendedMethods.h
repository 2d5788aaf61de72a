#pragma once

#include <string>
#include <string_view>

namespace BrindleSDKSlim {

struct ExtendedMethods {
  // Lower case, spaces and "-" to "_", then only a-z, 0-9 and "_" kept: the texts every
  // analytics service accepts as names.
  static std::string ToAllowedEventName(std::string_view i_InputString);
};

}  // namespace BrindleSDKSlim
