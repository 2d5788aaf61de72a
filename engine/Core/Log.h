#pragma once

#include <spdlog/spdlog.h>

#include <string_view>

namespace Engine {

// The developer log. It can be switched off entirely at run time (the managers do so at start-up,
// unless the run chose a level).
class Log {
 public:
  static void SetEnabled(bool i_Enabled);
  static bool IsEnabled();
  // "trace", "debug", "info", "warn", "error", "off"; returns false for an unknown name.
  static bool SetLevel(std::string_view i_Level);
  // The run's choice (the executable's --log-level): SetLevel, and SwitchOffUnlessChosen no longer
  // switches the log off, so the level holds for the whole run.
  static bool ChooseLevel(std::string_view i_Level);
  // The managers' start-up switch: off, unless a level was chosen.
  static void SwitchOffUnlessChosen();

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
