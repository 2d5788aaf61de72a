/*
 * Converts a detail value to text or JSON by visiting the type it holds, with the branch chosen at
 * compile time.
 */
#include "sdk/Analytics/AnalyticsValue.h"

#include <fmt/format.h>

#include <type_traits>

namespace BrindleSDKSlim {

std::string ToText(const AnalyticsValue& i_Value) {
  return std::visit(
      [](const auto& i_Held) -> std::string {
        using Held = std::decay_t<decltype(i_Held)>;
        if constexpr (std::is_same_v<Held, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<Held, std::string>) {
          return i_Held;
        } else if constexpr (std::is_same_v<Held, bool>) {
          // Needs its own branch because fmt would print lower-case "true" or "false".
          return i_Held ? "True" : "False";
        } else {
          return fmt::format("{}", i_Held);
        }
      },
      i_Value);
}

Engine::Json ToJson(const AnalyticsValue& i_Value) {
  return std::visit(
      [](const auto& i_Held) -> Engine::Json {
        if constexpr (std::is_same_v<std::decay_t<decltype(i_Held)>, std::monostate>) {
          // The empty alternative has no JSON conversion of its own, so null is given explicitly.
          return nullptr;
        } else {
          return i_Held;
        }
      },
      i_Value);
}

}  // namespace BrindleSDKSlim
