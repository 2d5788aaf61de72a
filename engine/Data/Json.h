#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Records keep their members in declared order.
using Json = nlohmann::ordered_json;

// A text that does not parse, or nests objects and lists more than 100 deep, gives "no record",
// never an exception.
std::optional<Json> ParseJson(std::string_view i_Text);
// The same; on failure o_Error says where and why the text does not parse.
std::optional<Json> ParseJson(std::string_view i_Text, std::string& o_Error);
// Compact output (no spaces), members in declared order. Invalid UTF-8 in texts is replaced
// (U+FFFD), never thrown about.
std::string ToCompactJson(const Json& i_Value);

// The value as an Int; none for a value that is not an integer or does not fit in one.
template <typename Int>
std::optional<Int> IntegerFromJson(const Json& i_Value) {
  if (i_Value.is_number_unsigned()) {
    const auto value = i_Value.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
    return static_cast<Int>(value);
  }
  if (!i_Value.is_number_integer()) return std::nullopt;
  const auto value = i_Value.get<std::int64_t>();
  if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) return std::nullopt;
  return static_cast<Int>(value);
}

}  // namespace Engine
