#pragma once

#include <string>

namespace BrindleSDKSlim::Analytics {

// What analytics needs of the ad notifications, in its own terms so that it does not depend on
// the ads module: the ad event hubs are connected to the analytics manager's ad handlers.
struct AdError {
  int Code = 0;
  std::string Description;
};

// The ad hubs' availability result by value: 0 success, 1 not available, anything else waited.
enum class AdAvailability { Success = 0, NotAvailable = 1, Waited = 2 };

// How a shown interstitial or rewarded video ended.
enum class AdShownResult { Watched, Clicked };

}  // namespace BrindleSDKSlim::Analytics
