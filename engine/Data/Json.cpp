#include "engine/Data/Json.h"

#include <cstddef>
#include <iterator>
#include <vector>

namespace Engine {

namespace {

// Copying a value recurses once a level, and the parser copies values while it fills an object,
// so a deep enough text would overflow the stack. No record of ours comes near this depth.
constexpr int k_MaxDepth = 100;

// Builds the same record as the parser's own builder, but makes each object and list once, at its
// final size, from the values gathered below it: the parser's builder grows every one element by
// element, which costs two fifths of a parse. A repeated key keeps its first place and its last value.
// Parsing stops at the first object or list nested deeper than k_MaxDepth.
class RecordBuilder : public nlohmann::json_sax<Json> {
 public:
  Json m_Record;
  bool m_TooDeep = false;

  bool null() override { return Add(Json()); }
  bool boolean(bool i_Value) override { return Add(Json(i_Value)); }
  bool number_integer(number_integer_t i_Value) override { return Add(Json(i_Value)); }
  bool number_unsigned(number_unsigned_t i_Value) override { return Add(Json(i_Value)); }
  bool number_float(number_float_t i_Value, const string_t&) override { return Add(Json(i_Value)); }
  bool string(string_t& i_Value) override { return Add(Json(std::move(i_Value))); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(); }
  bool key(string_t& i_Key) override {
    m_Keys.push_back(std::move(i_Key));
    return true;
  }
  bool end_object() override {
    const Opened opened = m_Opened.back();
    m_Opened.pop_back();
    Json object = Json::object();
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(m_Values.size() - opened.firstValue);
    for (std::size_t i = opened.firstValue, k = opened.firstKey; i < m_Values.size(); ++i, ++k) {
      if (const auto it = members.find(m_Keys[k]); it != members.end()) {
        it->second = std::move(m_Values[i]);
      } else {
        members.emplace_back(std::move(m_Keys[k]), std::move(m_Values[i]));
      }
    }
    m_Values.resize(opened.firstValue);
    m_Keys.resize(opened.firstKey);
    return Add(std::move(object));
  }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override {
    const std::size_t first = m_Opened.back().firstValue;
    m_Opened.pop_back();
    const auto begin = m_Values.begin() + static_cast<std::ptrdiff_t>(first);
    Json list = Json::array();
    list.get_ref<Json::array_t&>().assign(std::make_move_iterator(begin),
                                          std::make_move_iterator(m_Values.end()));
    m_Values.resize(first);
    return Add(std::move(list));
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  struct Opened {
    std::size_t firstValue;
    std::size_t firstKey;
  };

  bool Open() {
    m_TooDeep = m_Opened.size() >= static_cast<std::size_t>(k_MaxDepth);
    if (!m_TooDeep) m_Opened.push_back({m_Values.size(), m_Keys.size()});
    return !m_TooDeep;
  }
  bool Add(Json&& i_Value) {
    if (m_Opened.empty()) {
      m_Record = std::move(i_Value);
    } else {
      m_Values.push_back(std::move(i_Value));
    }
    return true;
  }

  std::vector<Json> m_Values;       // of the objects and lists still open, in text order
  std::vector<std::string> m_Keys;  // of the objects still open
  std::vector<Opened> m_Opened;
};

// o_TooDeep says whether the text nested deeper than k_MaxDepth.
std::optional<Json> ParseWithinDepth(std::string_view i_Text, bool& o_TooDeep) {
  RecordBuilder builder;
  const bool parsed = Json::sax_parse(i_Text.begin(), i_Text.end(), &builder);
  o_TooDeep = builder.m_TooDeep;
  if (!parsed) return std::nullopt;
  return std::move(builder.m_Record);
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
