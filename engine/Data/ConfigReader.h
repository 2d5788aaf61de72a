#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Data/Json.h"

namespace Engine {

// Reads fields of a configuration record from a JSON object. An absent field leaves the
// default in place; a field of the wrong type leaves it too and records an error that names the
// file and the field ("config/gameplay.json: field 'DartLife' must be a number").
class ConfigReader {
 public:
  ConfigReader(const Json& i_Object, std::string i_File, std::string i_Path = "");

  // Supported: bool, int, long long, float, double, std::string, Color ("#rrggbb[aa]" or
  // [r,g,b(,a)] in 0..1), Vector2 ([x,y]), Vector3 ([x,y] or [x,y,z]), AnimationCurve (a list
  // of keys {"t","v","in","out"}, tangents optional and "inf"/"-inf" allowed, or [t,v] pairs that
  // join linearly), Gradient ({"colors":[[colour,t],...],"alphas":[[a,t],...],"mode":"blend"
  // or "fixed"}), Ease (its name, "InOutQuad"), and std::vector of each. A list with a bad
  // element leaves the whole default. Every float, inside those too, must be a number within the
  // float range.
  template <typename T>
  void Read(std::string_view i_Field, T& io_Value);

  // A whole number that must lie in i_Min..i_Max (a size or count the game allocates for); one
  // outside leaves the default and records an error naming the limits.
  void ReadInRange(std::string_view i_Field, int& io_Value, int i_Min, int i_Max);

  // A nested object; reading from a missing one leaves every default.
  ConfigReader Child(std::string_view i_Field);
  bool Has(std::string_view i_Field) const;
  const Json& Object() const { return *m_Object; }

  bool Ok() const { return m_Error->empty(); }
  const std::string& Error() const { return *m_Error; }  // the first error

 private:
  ConfigReader(const Json* i_Object, std::string i_File, std::string i_Path,
               std::shared_ptr<std::string> i_Error);
  const Json* Find(std::string_view i_Field) const;
  std::string FieldPath(std::string_view i_Field) const;
  void Fail(const std::string& i_Message);
  const Json* m_Object;
  std::string m_File;
  std::string m_Path;
  std::shared_ptr<std::string> m_Error;
};

// Loads "<Assets::Root()>/<i_Relative>" as JSON; on failure o_Error names the file and why.
std::optional<Json> LoadConfigFile(std::string_view i_Relative, std::string& o_Error);

}  // namespace Engine
