#pragma once

#include <spdlog/spdlog.h>

#include <string_view>

namespace Engine {

// The developer log. It can be switched off entirely at run time (the managers do so at start-up).
class Log {
 public:
  static void SetEnabled(bool i_Enabled);
  static bool IsEnabled();
  // "trace", "debug", "info", "warn", "error", "off"; returns false for an unknown name.
  static bool SetLevel(std::string_view i_Level);

  template <typename... Args>
  static void Info(spdlog::format_string_t<Args...> i_Format, Args&&... i_Args) {
    if (IsEnabled()) Logger().info(i_Format, std::forward<Args>(i_Args)...);
  }
  template <typename... Args>
  static void Warn(spdlog::format_string_t<Args...> i_Format, Args&&... i_Args) {
    if (IsEnabled()) Logger().warn(i_Format, std::forward<Args>(i_Args)...);
  }
  template <typename... Args>
  static void Error(spdlog::format_string_t<Args...> i_Format, Args&&... i_Args) {
    if (IsEnabled()) Logger().error(i_Format, std::forward<Args>(i_Args)...);
  }
  template <typename... Args>
  static void Debug(spdlog::format_string_t<Args...> i_Format, Args&&... i_Args) {
    if (IsEnabled()) Logger().debug(i_Format, std::forward<Args>(i_Args)...);
  }

  // The underlying logger; tests may attach a sink to it.
  static spdlog::logger& Logger();
};

}  // namespace Engine
