#pragma once

#include <string>

namespace BrindleSDKSlim {

// An error as the ironSource service delivers it.
struct IronSourceError {
  int code = 0;
  std::string description;
};

// A rewarded placement as the ironSource service delivers it.
struct IronSourcePlacement {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};

}  // namespace BrindleSDKSlim
