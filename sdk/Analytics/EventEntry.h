#pragma once

#include <string_view>

namespace BrindleSDKSlim {

// One catalogue key: Name is the key itself (the constant's own name), m_Value its default text.
struct EventEntry {
  std::string_view Name;
  std::string_view m_Value;
};

}  // namespace BrindleSDKSlim
