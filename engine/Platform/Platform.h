#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Game code's view of the current world's platform services. Without them, reads give safe
// defaults (reachable, not a development build) and requests are dropped with one log line.
class Platform {
 public:
  static std::string DeviceId();
  static bool OpenURL(std::string_view i_Url);
  static bool IsInternetReachable();
  static void SetInternetReachable(bool i_Reachable);
  static bool IsDevelopmentBuild();
  // The application's name ("" without platform services).
  static std::string ProductName();
  static bool IsHeadless();
};

}  // namespace Engine
