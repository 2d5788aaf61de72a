#pragma once

#include <string>

namespace BrindleSDKSlim {

// The services a module talks to; their member names enter the key-to-name lookup.
enum class eAnalyticsServices { GameAnalytics = 1, AppMetrica = 2, AppsFlyer = 4, Facebook = 8 };

enum class ePartners { Tarnel = 1 };

// The member name, or the number for a value without one.
std::string ToString(eAnalyticsServices i_Service);
std::string ToString(ePartners i_Partner);

}  // namespace BrindleSDKSlim
