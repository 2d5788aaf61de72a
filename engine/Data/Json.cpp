#include "engine/Data/Json.h"

namespace Engine {

namespace {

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
  Json value = Json::parse(i_Text.begin(), i_Text.end(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::optional<Json> ParseJson(std::string_view i_Text, std::string& o_Error) {
  std::optional<Json> value = ParseJson(i_Text);
  if (value) return value;
  ErrorCapture capture;
  Json::sax_parse(i_Text.begin(), i_Text.end(), &capture);
  o_Error = capture.m_Message.empty() ? "not valid JSON" : capture.m_Message;
  return std::nullopt;
}

std::string ToCompactJson(const Json& i_Value) {
  return i_Value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine
