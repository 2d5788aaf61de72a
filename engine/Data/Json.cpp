#include "engine/Data/Json.h"

namespace Engine {

namespace {

// Copying a value recurses once a level, and the parser copies values while it fills an object,
// so a deep enough text would overflow the stack. No record of ours comes near this depth.
constexpr int k_MaxDepth = 100;

// Parses without materialising anything below k_MaxDepth nested objects and lists; o_TooDeep
// says whether the text went deeper.
std::optional<Json> ParseWithinDepth(std::string_view i_Text, bool& o_TooDeep) {
  o_TooDeep = false;
  const Json::parser_callback_t limit = [&o_TooDeep](int i_Enclosing, Json::parse_event_t i_Event, Json&) {
    const bool opens =
        i_Event == Json::parse_event_t::object_start || i_Event == Json::parse_event_t::array_start;
    o_TooDeep = o_TooDeep || (opens && i_Enclosing >= k_MaxDepth);
    return !o_TooDeep;
  };
  Json value = Json::parse(i_Text.begin(), i_Text.end(), limit, /*allow_exceptions=*/false);
  if (value.is_discarded() || o_TooDeep) return std::nullopt;
  return value;
}

// Validates without building a record and keeps the parser's message; the parser reports its
// error here instead of throwing.
class ErrorCapture : public nlohmann::json_sax<Json> {
 public:
  std::string m_Message;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& i_Error) override {
    m_Message = i_Error.what();
    return false;
  }
};

}  // namespace

std::optional<Json> ParseJson(std::string_view i_Text) {
  bool tooDeep = false;
  return ParseWithinDepth(i_Text, tooDeep);
}

std::optional<Json> ParseJson(std::string_view i_Text, std::string& o_Error) {
  bool tooDeep = false;
  std::optional<Json> value = ParseWithinDepth(i_Text, tooDeep);
  if (value) return value;
  if (tooDeep) {
    o_Error = "nested more than " + std::to_string(k_MaxDepth) + " levels deep";
    return std::nullopt;
  }
  ErrorCapture capture;
  Json::sax_parse(i_Text.begin(), i_Text.end(), &capture);
  o_Error = capture.m_Message.empty() ? "not valid JSON" : capture.m_Message;
  return std::nullopt;
}

std::string ToCompactJson(const Json& i_Value) {
  return i_Value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine
