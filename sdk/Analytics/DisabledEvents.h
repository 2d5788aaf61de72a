#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace BrindleSDKSlim {

// Keys that are never sent; compared exactly, so a default name never disables its key.
struct DisabledEvents {
  std::vector<std::string> m_DisabledEvents;

  bool Contains(std::string_view i_EventName) const {
    return std::find(m_DisabledEvents.begin(), m_DisabledEvents.end(), i_EventName) != m_DisabledEvents.end();
  }
};

}  // namespace BrindleSDKSlim
