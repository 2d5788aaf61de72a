/*
 * Turns a level's JSON into a LevelFile, or into one error message naming the file and field. Load
 * reads the document and Parse walks its fields in a fixed order through a LevelParser, which
 * keeps the first error from its own checks or from the configuration readers. Later steps may
 * still run after a failure, but they can't replace that message, and Parse tests the result once
 * at the end. A level is therefore returned whole or not at all. Range and slope checks run after
 * the fields they depend on were read without error.
 */
#include "game/Levels/LevelFile.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Data/ConfigReader.h"

namespace Popfall {

namespace {

// A line's slope from horizontal, folded into 0..90 degrees whichever way it points.
float LevelFileSlope(float i_Degrees) {
  // The sign is dropped and half turns are removed, then the smaller angle to horizontal is taken:
  // 170 gives min(170, 10) = 10, -30 gives 30 and 270 gives 90.
  const float turned = std::fmod(std::fabs(i_Degrees), 180.f);
  return std::min(turned, 180.f - turned);
}

// Reads one level document, keeping the first error. Messages follow the configuration
// reader's form: "<file>: field '<path>' must be ...".
class LevelParser {
 public:
  explicit LevelParser(std::string_view i_File) : m_File(i_File) {}

  bool Ok() const { return m_Error.empty(); }
  const std::string& Error() const { return m_Error; }

  void Fail(const std::string& i_Path, const std::string& i_Problem) {
    // Later problems are dropped, since they may merely follow from the first one.
    if (m_Error.empty()) m_Error = m_File + ": field '" + i_Path + "' " + i_Problem;
  }

  // A required field, read by the configuration reader (which reports wrong types itself).
  template <typename T>
  void Required(Engine::ConfigReader& i_Reader, const std::string& i_Path, const char* i_Field, T& o_Value) {
    // Absence is tested before reading so that it gets its own message with the full path.
    if (!i_Reader.Has(i_Field)) return Fail(Join(i_Path, i_Field), "is missing");
    i_Reader.Read(i_Field, o_Value);
    Take(i_Reader);
  }

  template <typename T>
  void Optional(Engine::ConfigReader& i_Reader, const char* i_Field, T& o_Value) {
    // No presence check, so an absent field is not reported as missing.
    i_Reader.Read(i_Field, o_Value);
    Take(i_Reader);
  }

  void Box(Engine::ConfigReader& i_Reader, const std::string& i_Path, LevelBox& o_Box) {
    Required(i_Reader, i_Path, "Center", o_Box.Center);
    Required(i_Reader, i_Path, "Size", o_Box.Size);
    Optional(i_Reader, "Angle", o_Box.Angle);
    // Written as a negated "greater than" so that NaN, which fails every comparison, is rejected
    // along with zero and negative sizes.
    if (Ok() && !(o_Box.Size.x > 0.f && o_Box.Size.y > 0.f && o_Box.Size.z > 0.f))
      Fail(Join(i_Path, "Size"), "must be positive on every axis");
  }

  // A nested record that must be there.
  template <typename F>
  void Object(const Engine::Json& i_Parent, const char* i_Field, F&& i_Read) {
    const auto it = i_Parent.find(i_Field);
    if (it == i_Parent.end()) return Fail(i_Field, "is missing");
    if (!it->is_object()) return Fail(i_Field, "must be an object");
    Engine::ConfigReader reader(*it, m_File, i_Field);
    i_Read(reader, std::string(i_Field));
  }

  // A list of records; absent is empty unless i_Required.
  template <typename Record, typename F>
  void List(const Engine::Json& i_Parent, const char* i_Field, bool i_Required, std::vector<Record>& o_List,
            F&& i_Read) {
    const auto it = i_Parent.find(i_Field);
    if (it == i_Parent.end()) {
      if (i_Required) Fail(i_Field, "is missing");
      return;
    }
    if (!it->is_array()) return Fail(i_Field, "must be a list of objects");
    o_List.reserve(it->size());
    // Stops at the first bad element, so the reported path points at it.
    for (std::size_t i = 0; i < it->size() && Ok(); ++i) {
      const std::string path = std::string(i_Field) + "[" + std::to_string(i) + "]";
      const Engine::Json& element = (*it)[i];
      if (!element.is_object()) return Fail(path, "must be an object");
      Engine::ConfigReader reader(element, m_File, path);
      // A new record per element keeps optional values of one entry from leaking into the next.
      Record record;
      i_Read(reader, path, record);
      // Also reached when i_Read failed. The half-read record does no harm because Parse then
      // discards the whole level.
      o_List.push_back(std::move(record));
    }
  }

 private:
  // Top-level fields have an empty path and keep their bare name, while "Walls[2]" and "Size"
  // become "Walls[2].Size".
  static std::string Join(const std::string& i_Path, const char* i_Field) {
    return i_Path.empty() ? std::string(i_Field) : i_Path + "." + i_Field;
  }
  void Take(const Engine::ConfigReader& i_Reader) {
    // Copies a reader's own error into the shared one, so Ok covers both sources.
    if (m_Error.empty() && !i_Reader.Ok()) m_Error = i_Reader.Error();
  }

  std::string m_File;
  std::string m_Error;
};

// Walls (not the borders, which stand upright) keep to the slope rule.
void CheckWallSlope(LevelParser& io_Parser, const LevelBox& i_Wall, const std::string& i_Path) {
  // A box that failed to read may give a meaningless slope, which is why the result is used only
  // while the parser is still Ok.
  const float slope = i_Wall.FlattestRestingSlope();
  if (io_Parser.Ok() && slope < LevelFile::k_MinWallSlope)
    io_Parser.Fail(i_Path, fmt::format("slopes at {:.1f} degrees from horizontal, flatter than the {:g} "
                                       "degrees darts slide off: steepen it or shorten it",
                                       slope, LevelFile::k_MinWallSlope));
}

void ReadBalloon(LevelParser& io_Parser, Engine::ConfigReader& i_Reader, const std::string& i_Path,
                 LevelBalloon& o_Balloon) {
  io_Parser.Required(i_Reader, i_Path, "Position", o_Balloon.Position);
  io_Parser.Required(i_Reader, i_Path, "Health", o_Balloon.Health);
  io_Parser.Optional(i_Reader, "Heart", o_Balloon.Heart);
  // Both limits are inclusive. The message spells them out as text, so it has to change together
  // with k_MinHealth and k_MaxHealth.
  if (io_Parser.Ok() &&
      (o_Balloon.Health < LevelFile::k_MinHealth || o_Balloon.Health > LevelFile::k_MaxHealth))
    io_Parser.Fail(i_Path + ".Health", "must be a whole number from 1 to 11");
}

void ReadPowerUp(LevelParser& io_Parser, Engine::ConfigReader& i_Reader, const std::string& i_Path,
                 LevelPowerUp& o_PowerUp) {
  io_Parser.Required(i_Reader, i_Path, "Position", o_PowerUp.Position);
  std::string kind;
  io_Parser.Required(i_Reader, i_Path, "Kind", kind);
  if (!io_Parser.Ok()) return;
  const std::optional<ePowerUpKind> parsed = PowerUpKindFromName(kind);
  if (!parsed)
    return io_Parser.Fail(i_Path + ".Kind", "must be AddDart, ExtraCurrency, FireDarts or RandomReward");
  o_PowerUp.Kind = *parsed;
}

}  // namespace

float LevelBox::FlattestRestingSlope() const {
  // Stays at 90, which counts as vertical, when both sides are shorter than k_RestingFaceLength.
  // That is how shortening a wall gets it past the slope rule.
  float flattest = 90.f;
  // The faces along the box's x side lie at Angle, those along its y side a right angle further.
  if (Size.x >= LevelFile::k_RestingFaceLength) flattest = std::min(flattest, LevelFileSlope(Angle));
  // With both sides long and Angle 30, the x faces give 30 and the y faces 120, folded to 60, so
  // the result is 30. At Angle 80 the y faces give 170, folded to 10, and they decide.
  if (Size.y >= LevelFile::k_RestingFaceLength) flattest = std::min(flattest, LevelFileSlope(Angle + 90.f));
  return flattest;
}

std::optional<LevelFile> LevelFile::Parse(const Engine::Json& i_Json, std::string_view i_File,
                                          std::string& o_Error) {
  // Checked first because the field lookups below expect an object.
  if (!i_Json.is_object()) {
    o_Error = std::string(i_File) + ": must be a JSON object";
    return std::nullopt;
  }
  LevelParser parser(i_File);
  LevelFile level;
  Engine::ConfigReader top(i_Json, std::string(i_File));
  parser.Required(top, "", "Name", level.Name);
  if (parser.Ok() && level.Name.empty()) parser.Fail("Name", "must not be empty");
  parser.Object(i_Json, "PlayArea", [&](Engine::ConfigReader& i_Reader, const std::string& i_Path) {
    parser.Box(i_Reader, i_Path, level.PlayArea);
  });
  parser.Required(top, "", "CameraMinimumHeight", level.CameraMinimumHeight);
  // Checks size but not slope, so upright and level borders are both accepted.
  const auto box = [&](Engine::ConfigReader& i_Reader, const std::string& i_Path, LevelBox& o_Box) {
    parser.Box(i_Reader, i_Path, o_Box);
  };
  parser.List(i_Json, "Walls", false, level.Walls,
              [&](Engine::ConfigReader& i_Reader, const std::string& i_Path, LevelBox& o_Box) {
                parser.Box(i_Reader, i_Path, o_Box);
                CheckWallSlope(parser, o_Box, i_Path);
              });
  parser.List(i_Json, "Borders", false, level.Borders, box);
  // The key must be present, but an empty list passes.
  parser.List(i_Json, "Balloons", true, level.Balloons,
              [&](Engine::ConfigReader& i_Reader, const std::string& i_Path, LevelBalloon& o_Balloon) {
                ReadBalloon(parser, i_Reader, i_Path, o_Balloon);
              });
  parser.List(i_Json, "Bombs", false, level.Bombs,
              [&](Engine::ConfigReader& i_Reader, const std::string& i_Path, Engine::Vector3& o_Position) {
                parser.Required(i_Reader, i_Path, "Position", o_Position);
              });
  parser.List(i_Json, "PowerUps", false, level.PowerUps,
              [&](Engine::ConfigReader& i_Reader, const std::string& i_Path, LevelPowerUp& o_PowerUp) {
                ReadPowerUp(parser, i_Reader, i_Path, o_PowerUp);
              });
  parser.Object(i_Json, "Chest", [&](Engine::ConfigReader& i_Reader, const std::string& i_Path) {
    parser.Required(i_Reader, i_Path, "Position", level.Chest);
  });
  // The one place where collected errors turn into a failed result. On success o_Error is left
  // untouched.
  if (!parser.Ok()) {
    o_Error = parser.Error();
    return std::nullopt;
  }
  return level;
}

std::optional<LevelFile> LevelFile::Load(std::string_view i_Relative, std::string& o_Error) {
  const std::optional<Engine::Json> json = Engine::LoadConfigFile(i_Relative, o_Error);
  if (!json) return std::nullopt;
  // The relative path doubles as the file name in messages, so an error leads straight to the
  // level file.
  return Parse(*json, i_Relative, o_Error);
}

}  // namespace Popfall
