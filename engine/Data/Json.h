#pragma once

#include <nlohmann/json.hpp>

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

}  // namespace Engine
