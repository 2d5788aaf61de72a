#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/Data/Json.h"

namespace BrindleSDKSlim {

// The value of an event detail: null, text, 32-bit integer, 64-bit integer, 32-bit float,
// 64-bit float or truth value. The kind is kept all the way to the services.
using AnalyticsValue =
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;

inline bool IsNull(const AnalyticsValue& i_Value) { return std::holds_alternative<std::monostate>(i_Value); }
inline const std::string* AsText(const AnalyticsValue& i_Value) { return std::get_if<std::string>(&i_Value); }

// The value's text form: "True"/"False" for truth values, decimal for numbers, "" for null.
std::string ToText(const AnalyticsValue& i_Value);
// The value as JSON with its kind kept (3 versus "3", false versus "False", null).
Engine::Json ToJson(const AnalyticsValue& i_Value);

}  // namespace BrindleSDKSlim
