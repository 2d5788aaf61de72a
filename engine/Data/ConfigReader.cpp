/*
 * Reads typed settings out of JSON objects and reports the first mistake with its file and field
 * path. Read finds a field, picks the Parse overload for the requested type and assigns the result
 * only if the whole value converts, so a missing or bad field keeps the caller's default. Parsers
 * describe a problem in a Failure, which Read turns into a message. Child readers share their
 * parent's error string, so one check covers a whole tree of readers. LoadConfigFile supplies the
 * JSON from the assets folder.
 */
#include "engine/Data/ConfigReader.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Core/MathTypes.h"
#include "engine/Data/Assets.h"
#include "engine/Math/AnimationCurve.h"
#include "engine/Math/Color.h"
#include "engine/Math/Gradient.h"
#include "engine/Tween/Ease.h"

namespace Engine {

namespace {

// Why a value did not convert: where inside the field ("[2].t") and what was expected there.
struct Failure {
  // Empty when the field's value as a whole is wrong. Lists prepend their index as the failure
  // travels outwards.
  std::string where;
  std::string expected;
};

// Returns false so a parser can record what it expected and fail in one statement; it leaves where
// untouched.
bool Fails(Failure& o_Failure, std::string i_Expected) {
  o_Failure.expected = std::move(i_Expected);
  return false;
}

bool Parse(const Json& i_Json, bool& o_Value, Failure& o_Failure) {
  if (!i_Json.is_boolean()) return Fails(o_Failure, "true or false");
  o_Value = i_Json.get<bool>();
  return true;
}

template <typename Int>
bool ParseInteger(const Json& i_Json, Int& o_Value, Failure& o_Failure, const char* i_Expected) {
  const std::optional<Int> value = IntegerFromJson<Int>(i_Json);
  if (!value) return Fails(o_Failure, i_Expected);
  o_Value = *value;
  return true;
}

bool Parse(const Json& i_Json, int& o_Value, Failure& o_Failure) {
  return ParseInteger(i_Json, o_Value, o_Failure, "a 32-bit integer");
}

bool Parse(const Json& i_Json, long long& o_Value, Failure& o_Failure) {
  return ParseInteger(i_Json, o_Value, o_Failure, "a 64-bit integer");
}

bool Parse(const Json& i_Json, double& o_Value, Failure& o_Failure) {
  if (!i_Json.is_number()) return Fails(o_Failure, "a number");
  o_Value = i_Json.get<double>();
  return true;
}

// A number that fits a float; converting a larger one would be undefined.
bool ToFloat(const Json& i_Json, float& o_Value) {
  if (!i_Json.is_number()) return false;
  const double value = i_Json.get<double>();
  // Compared as a double before the cast: 1e39 is refused because the largest float is about
  // 3.4e38.
  if (std::abs(value) > std::numeric_limits<float>::max()) return false;
  o_Value = static_cast<float>(value);
  return true;
}

bool Parse(const Json& i_Json, float& o_Value, Failure& o_Failure) {
  // Tested apart from ToFloat so that a text and a number that is too large get different
  // messages.
  if (!i_Json.is_number()) return Fails(o_Failure, "a number");
  return ToFloat(i_Json, o_Value) || Fails(o_Failure, "a number within the float range");
}

bool Parse(const Json& i_Json, std::string& o_Value, Failure& o_Failure) {
  if (!i_Json.is_string()) return Fails(o_Failure, "a text");
  o_Value = i_Json.get<std::string>();
  return true;
}

bool Parse(const Json& i_Json, Ease& o_Value, Failure& o_Failure) {
  constexpr const char* k_Expected = "an easing name such as \"InOutQuad\"";
  // A value that is not a text and a name that is not known both end as an empty optional, and so
  // in the same message.
  const std::optional<Ease> ease =
      i_Json.is_string() ? EaseFromName(i_Json.get_ref<const std::string&>()) : std::nullopt;
  if (!ease) return Fails(o_Failure, k_Expected);
  o_Value = *ease;
  return true;
}

// A list of i_Min..i_Max numbers.
bool ParseNumbers(const Json& i_Json, std::size_t i_Min, std::size_t i_Max, float* o_Values) {
  // o_Values must have room for i_Max floats. Entries beyond the list's length keep what the
  // caller put there, which is how optional components get their defaults.
  if (!i_Json.is_array() || i_Json.size() < i_Min || i_Json.size() > i_Max) return false;
  for (std::size_t i = 0; i < i_Json.size(); ++i)
    if (!ToFloat(i_Json[i], o_Values[i])) return false;
  return true;
}

bool Parse(const Json& i_Json, Color& o_Value, Failure& o_Failure) {
  constexpr const char* k_Expected = "a colour \"#rrggbb\", \"#rrggbbaa\" or [r,g,b(,a)]";
  if (i_Json.is_string()) {
    return Color::FromHex(i_Json.get_ref<const std::string&>().c_str(), o_Value) ||
           Fails(o_Failure, k_Expected);
  }
  // Alpha stays 1 when only three numbers are given: [1,0,0] becomes opaque red.
  float c[4] = {1.f, 1.f, 1.f, 1.f};
  if (!ParseNumbers(i_Json, 3, 4, c)) return Fails(o_Failure, k_Expected);
  o_Value = Color(c[0], c[1], c[2], c[3]);
  return true;
}

bool Parse(const Json& i_Json, Vector2& o_Value, Failure& o_Failure) {
  float v[2] = {0.f, 0.f};
  if (!ParseNumbers(i_Json, 2, 2, v)) return Fails(o_Failure, "a vector [x,y]");
  o_Value = Vector2(v[0], v[1]);
  return true;
}

bool Parse(const Json& i_Json, Vector3& o_Value, Failure& o_Failure) {
  float v[3] = {0.f, 0.f, 0.f};
  // A two-number vector keeps z at 0.
  if (!ParseNumbers(i_Json, 2, 3, v)) return Fails(o_Failure, "a vector [x,y] or [x,y,z]");
  o_Value = Vector3(v[0], v[1], v[2]);
  return true;
}

// A tangent: a number, or "inf"/"-inf" for a step.
bool ParseTangent(const Json* i_Json, float& o_Value) {
  // A tangent left out is no error; the 0 already in the key stands, which makes the curve flat
  // there.
  if (i_Json == nullptr) return true;
  if (i_Json->is_number()) return ToFloat(*i_Json, o_Value);
  // JSON has no number for infinity, so it is written as a text.
  if (*i_Json == "inf" || *i_Json == "-inf") {
    o_Value = (*i_Json == "inf" ? 1.f : -1.f) * std::numeric_limits<float>::infinity();
    return true;
  }
  return false;
}

const Json* Member(const Json& i_Object, const char* i_Name) {
  const auto it = i_Object.find(i_Name);
  // Points into i_Object, so it is valid only while that JSON lives unchanged.
  return it == i_Object.end() ? nullptr : &*it;
}

// One key; o_Linear says it came as [t,v] and takes its tangents from its neighbours.
bool ParseKey(const Json& i_Json, Keyframe& o_Key, bool& o_Linear) {
  // Left unset because it is read only after ParseNumbers has filled both entries.
  float pair[2];
  if (ParseNumbers(i_Json, 2, 2, pair)) {
    o_Key = Keyframe{pair[0], pair[1], 0.f, 0.f};
    o_Linear = true;
    return true;
  }
  if (!i_Json.is_object()) return false;
  const Json* t = Member(i_Json, "t");
  const Json* v = Member(i_Json, "v");
  float time = 0.f, value = 0.f;
  // Time and value are required in the object form; only the tangents are optional.
  if (t == nullptr || v == nullptr || !ToFloat(*t, time) || !ToFloat(*v, value)) return false;
  o_Key = Keyframe{time, value, 0.f, 0.f};
  o_Linear = false;
  return ParseTangent(Member(i_Json, "in"), o_Key.inTangent) &&
         ParseTangent(Member(i_Json, "out"), o_Key.outTangent);
}

float Slope(const Keyframe& i_A, const Keyframe& i_B) {
  // Keys at the same time, or out of order, get slope 0, which avoids a division by zero. From
  // (0,0) to (2,1) the slope is 0.5.
  return i_B.time > i_A.time ? (i_B.value - i_A.value) / (i_B.time - i_A.time) : 0.f;
}

bool Parse(const Json& i_Json, AnimationCurve& o_Value, Failure& o_Failure) {
  if (!i_Json.is_array()) return Fails(o_Failure, "a list of curve keys");
  std::vector<Keyframe> keys(i_Json.size());
  std::vector<bool> linear(i_Json.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    bool isLinear = false;
    if (!ParseKey(i_Json[i], keys[i], isLinear)) {
      o_Failure.where = "[" + std::to_string(i) + "]";
      return Fails(o_Failure, "a curve key {\"t\",\"v\",\"in\",\"out\"} or [t,v]");
    }
    linear[i] = isLinear;
  }
  // A second pass, because an outgoing tangent needs the following key to be parsed already. For
  // [[0,0],[1,2],[3,2]] the middle key gets 2 coming in and 0 going out. The outer sides of the
  // first and last keys stay 0, and keys given as objects keep their own tangents.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!linear[i]) continue;
    if (i > 0) keys[i].inTangent = Slope(keys[i - 1], keys[i]);
    if (i + 1 < keys.size()) keys[i].outTangent = Slope(keys[i], keys[i + 1]);
  }
  o_Value = AnimationCurve(std::move(keys));
  return true;
}

// [value, time] pairs of a gradient.
template <typename Key, typename Value>
bool ParseGradientKeys(const Json* i_Json, const char* i_Name, std::vector<Key>& o_Keys, Failure& o_Failure,
                       Value Key::*i_Member) {
  // A missing list is allowed and leaves o_Keys empty.
  if (i_Json == nullptr) return true;
  const std::string expected = std::string("a list of [") + i_Name + ", time] pairs";
  if (!i_Json->is_array()) {
    // The field is the plural of i_Name, so "color" is reported as ".colors".
    o_Failure.where = std::string(".") + i_Name + "s";
    return Fails(o_Failure, expected);
  }
  for (std::size_t i = 0; i < i_Json->size(); ++i) {
    const Json& pair = (*i_Json)[i];
    Key key;
    // The value's own failure is dropped, since the message describes the whole pair. A bad second
    // colour is reported at ".colors[1]".
    Failure ignored;
    if (!pair.is_array() || pair.size() != 2 || !ToFloat(pair[1], key.time) ||
        !Parse(pair[0], key.*i_Member, ignored)) {
      o_Failure.where = std::string(".") + i_Name + "s[" + std::to_string(i) + "]";
      return Fails(o_Failure, std::string("a [") + i_Name + ", time] pair");
    }
    o_Keys.push_back(key);
  }
  return true;
}

bool Parse(const Json& i_Json, Gradient& o_Value, Failure& o_Failure) {
  if (!i_Json.is_object()) return Fails(o_Failure, "a gradient {\"colors\":[...],\"alphas\":[...]}");
  std::vector<GradientColorKey> colors;
  std::vector<GradientAlphaKey> alphas;
  if (!ParseGradientKeys(Member(i_Json, "colors"), "color", colors, o_Failure, &GradientColorKey::color) ||
      !ParseGradientKeys(Member(i_Json, "alphas"), "alpha", alphas, o_Failure, &GradientAlphaKey::alpha)) {
    return false;
  }
  GradientMode mode = GradientMode::Blend;
  if (const Json* m = Member(i_Json, "mode")) {
    // A mode that is not a text differs from both names too, so it fails here.
    if (*m != "blend" && *m != "fixed") {
      o_Failure.where = ".mode";
      return Fails(o_Failure, "\"blend\" or \"fixed\"");
    }
    mode = *m == "fixed" ? GradientMode::Fixed : GradientMode::Blend;
  }
  o_Value = Gradient(std::move(colors), std::move(alphas), mode);
  return true;
}

template <typename T>
bool Parse(const Json& i_Json, std::vector<T>& o_Value, Failure& o_Failure) {
  if (!i_Json.is_array()) {
    // Parsing a null makes the element type state what it expects. A list of floats then reports
    // "a list of a number", and nested lists build up the same way.
    T probe{};
    Parse(Json(), probe, o_Failure);  // only to learn what an element looks like
    return Fails(o_Failure, "a list of " + o_Failure.expected);
  }
  // Filled apart from o_Value, which is replaced only once every element has converted.
  std::vector<T> values;
  values.reserve(i_Json.size());
  for (std::size_t i = 0; i < i_Json.size(); ++i) {
    T element{};  // a plain T: std::vector<bool> hands out proxies
    if (!Parse(i_Json[i], element, o_Failure)) {
      // The index goes in front of the inner location: a bad key 1 in curve 2 of a list gives
      // "[2][1]".
      o_Failure.where = "[" + std::to_string(i) + "]" + o_Failure.where;
      return false;
    }
    values.push_back(std::move(element));
  }
  o_Value = std::move(values);
  return true;
}

const Json& EmptyObject() {
  // Static, because readers keep a pointer to it for as long as they live.
  static const Json s_Empty = Json::object();
  return s_Empty;
}

}  // namespace

// The reader stores the address of i_Object, so the JSON must outlive it and its children.
ConfigReader::ConfigReader(const Json& i_Object, std::string i_File, std::string i_Path)
    : ConfigReader(&i_Object, std::move(i_File), std::move(i_Path), std::make_shared<std::string>()) {
  if (!i_Object.is_object()) Fail(m_File + ": must be a JSON object");
}

ConfigReader::ConfigReader(const Json* i_Object, std::string i_File, std::string i_Path,
                           std::shared_ptr<std::string> i_Error)
    : m_Object(i_Object), m_File(std::move(i_File)), m_Path(std::move(i_Path)), m_Error(std::move(i_Error)) {}

const Json* ConfigReader::Find(std::string_view i_Field) const {
  // A root that is not an object acts as an empty one: the error is already recorded and all
  // fields read as absent.
  if (!m_Object->is_object()) return nullptr;
  const auto it = m_Object->find(std::string(i_Field));
  return it == m_Object->end() ? nullptr : &*it;
}

std::string ConfigReader::FieldPath(std::string_view i_Field) const {
  return m_Path.empty() ? std::string(i_Field) : m_Path + "." + std::string(i_Field);
}

void ConfigReader::Fail(const std::string& i_Message) {
  // Only the first failure is kept, whichever reader in the tree meets it.
  if (m_Error->empty()) *m_Error = i_Message;
}

bool ConfigReader::Has(std::string_view i_Field) const { return Find(i_Field) != nullptr; }

ConfigReader ConfigReader::Child(std::string_view i_Field) {
  const Json* child = Find(i_Field);
  if (child != nullptr && !child->is_object()) {
    Fail(m_File + ": field '" + FieldPath(i_Field) + "' must be an object");
    child = nullptr;
  }
  // A missing child is no error. It reads from an empty object, so its fields keep their defaults,
  // and its path still names the place for nested messages.
  return ConfigReader(child != nullptr ? child : &EmptyObject(), m_File, FieldPath(i_Field), m_Error);
}

template <typename T>
void ConfigReader::Read(std::string_view i_Field, T& io_Value) {
  const Json* value = Find(i_Field);
  if (value == nullptr) return;
  // Parsed into a temporary, because a conversion that fails midway may have written part of its
  // result.
  T parsed{};
  Failure failure;
  if (Parse(*value, parsed, failure)) {
    io_Value = std::move(parsed);
    return;
  }
  // For file "a.json", path "level", field "curve" and a bad fourth key, this starts "a.json:
  // field 'level.curve[3]' must be".
  Fail(m_File + ": field '" + FieldPath(i_Field) + failure.where + "' must be " + failure.expected);
}

void ConfigReader::ReadInRange(std::string_view i_Field, int& io_Value, int i_Min, int i_Max) {
  int value = io_Value;
  // Read returns nothing, so a changed error text is the sign that it failed. If an earlier error
  // already fills the text, a failed Read still leaves value equal to io_Value, so nothing is
  // altered.
  const std::string before = *m_Error;
  Read(i_Field, value);
  if (*m_Error != before) return;
  // An absent field reaches this check with the caller's default, which must therefore lie in the
  // range too.
  if (value < i_Min || value > i_Max) {
    Fail(m_File + ": field '" + FieldPath(i_Field) + "' must be a whole number from " +
         std::to_string(i_Min) + " to " + std::to_string(i_Max) + ", not " + std::to_string(value));
    return;
  }
  io_Value = value;
}

// Read is a template defined in this source file, so each type other files use needs an explicit
// instantiation. A new type needs a Parse overload and a line below; its list form comes with it.
#define POPFALL_CONFIG_TYPE(T)                               \
  template void ConfigReader::Read<T>(std::string_view, T&); \
  template void ConfigReader::Read<std::vector<T>>(std::string_view, std::vector<T>&);
POPFALL_CONFIG_TYPE(bool)
POPFALL_CONFIG_TYPE(int)
POPFALL_CONFIG_TYPE(long long)
POPFALL_CONFIG_TYPE(float)
POPFALL_CONFIG_TYPE(double)
POPFALL_CONFIG_TYPE(std::string)
POPFALL_CONFIG_TYPE(Color)
POPFALL_CONFIG_TYPE(Vector2)
POPFALL_CONFIG_TYPE(Vector3)
POPFALL_CONFIG_TYPE(AnimationCurve)
POPFALL_CONFIG_TYPE(Gradient)
POPFALL_CONFIG_TYPE(Ease)
#undef POPFALL_CONFIG_TYPE

std::optional<Json> LoadConfigFile(std::string_view i_Relative, std::string& o_Error) {
  // o_Error is written only on failure, so callers should test the returned optional.
  const std::optional<std::string> text = Assets::ReadText(i_Relative);
  if (!text) {
    o_Error = std::string(i_Relative) + ": cannot read " + Assets::Path(i_Relative).string();
    return std::nullopt;
  }
  std::string why;
  std::optional<Json> json = ParseJson(*text, why);
  // The parser's reason gets the relative path in front, and the empty optional is passed on.
  if (!json) o_Error = std::string(i_Relative) + ": " + why;
  return json;
}

}  // namespace Engine
