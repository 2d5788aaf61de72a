#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Records keep their members in declared order.
using Json = nlohmann::ordered_json;

// A text that does not parse gives "no record", never an exception.
std::optional<Json> ParseJson(std::string_view i_Text);
// Compact output (no spaces), members in declared order.
std::string ToCompactJson(const Json& i_Value);

}  // namespace Engine
