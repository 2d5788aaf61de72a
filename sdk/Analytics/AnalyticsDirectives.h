#pragma once

#include <string_view>

namespace BrindleSDKSlim {

// The build switches that include each service's integration.
struct AnalyticsDirectives {
  static constexpr std::string_view k_ENABLE_GAMEANALYTICS_DIRECTIVE = "ENABLE_GAMEANALYTICS";
  static constexpr std::string_view k_ENABLE_FACEBOOK_DIRECTIVE = "ENABLE_FACEBOOK";
  static constexpr std::string_view k_ENABLE_APPSFLYER_DIRECTIVE = "ENABLE_APPSFLYER";
  static constexpr std::string_view k_ENABLE_APPMETRICA_DIRECTIVE = "ENABLE_APPMETRICA";
};

}  // namespace BrindleSDKSlim
