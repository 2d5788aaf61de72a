/*
 * Holds two process-wide flags and the one spdlog logger behind them. The enabled flag gates
 * messages before the logger's level filters them, and the chosen flag keeps the start-up switch
 * from turning the log off.
 */
#include "engine/Core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <memory>

namespace Engine {

namespace {
std::atomic<bool> g_Enabled{true};
std::atomic<bool> g_Chosen{false};
}

void Log::SetEnabled(bool i_Enabled) { g_Enabled = i_Enabled; }

bool Log::IsEnabled() { return g_Enabled; }

bool Log::SetLevel(std::string_view i_Level) {
  const auto level = spdlog::level::from_str(std::string(i_Level));
  // spdlog answers off for names it does not know, so off counts only when it was literally asked
  // for.
  if (level == spdlog::level::off && i_Level != "off") return false;
  Logger().set_level(level);
  return true;
}

bool Log::ChooseLevel(std::string_view i_Level) {
  if (!SetLevel(i_Level)) return false;
  g_Chosen = true;
  g_Enabled = true;
  return true;
}

void Log::SwitchOffUnlessChosen() {
  if (!g_Chosen) g_Enabled = false;
}

spdlog::logger& Log::Logger() {
  // The developer log goes to stderr so stdout keeps only the milestone lines.
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = spdlog::stderr_color_mt("popfall");
    l->set_pattern("[%l] %v");
    l->set_level(spdlog::level::warn);
    return l;
  }();
  return *logger;
}

}  // namespace Engine
