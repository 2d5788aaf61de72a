// A level file: the input is the text of a shipped level, read the way the level library reads it.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/Levels/LevelFile.h"

namespace {

// Each input overwrites this one file in the scratch folder. The same path is the prefix expected
// of a refusal's error.
constexpr const char* k_File = "levels/level_01.json";

bool IsFinite(const Engine::Vector3& i_Vector) {
  return std::isfinite(i_Vector.x) && std::isfinite(i_Vector.y) && std::isfinite(i_Vector.z);
}

// The comparisons are strict, so a box that is flat in one direction fails. The angle need only be
// finite and may be negative or beyond a full turn.
bool IsSound(const Popfall::LevelBox& i_Box) {
  return IsFinite(i_Box.Center) && IsFinite(i_Box.Size) && std::isfinite(i_Box.Angle) && i_Box.Size.x > 0.f &&
         i_Box.Size.y > 0.f && i_Box.Size.z > 0.f;
}

// What an accepted level promises the level builder.
void CheckAccepted(const Popfall::LevelFile& i_Level) {
  // Check aborts at the first promise that fails, so the message printed names that one. Empty
  // lists pass, since their loops have nothing to test.
  Fuzz::Check(!i_Level.Name.empty(), "an accepted level has a name");
  Fuzz::Check(IsSound(i_Level.PlayArea), "the play area is a finite box of positive size");
  Fuzz::Check(std::isfinite(i_Level.CameraMinimumHeight), "the camera height is finite");
  for (const auto* boxes : {&i_Level.Walls, &i_Level.Borders})
    for (const Popfall::LevelBox& box : *boxes)
      Fuzz::Check(IsSound(box), "walls are finite boxes of positive size");
  for (const Popfall::LevelBalloon& balloon : i_Level.Balloons) {
    Fuzz::Check(IsFinite(balloon.Position), "balloons stand at finite places");
    // Both limits are allowed values.
    Fuzz::Check(balloon.Health >= Popfall::LevelFile::k_MinHealth &&
                    balloon.Health <= Popfall::LevelFile::k_MaxHealth,
                "balloon health is in range");
  }
  for (const Engine::Vector3& bomb : i_Level.Bombs)
    Fuzz::Check(IsFinite(bomb), "bombs stand at finite places");
  for (const Popfall::LevelPowerUp& powerUp : i_Level.PowerUps)
    Fuzz::Check(IsFinite(powerUp.Position), "power-ups stand at finite places");
  Fuzz::Check(IsFinite(i_Level.Chest), "the chest stands at a finite place");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size) {
  // Must come before Load: the first call also points the assets root at the scratch folder, where
  // Load then looks for the file.
  Fuzz::WriteAsset(k_File, Fuzz::Text(i_Data, i_Size));
  std::string error;
  const std::optional<Popfall::LevelFile> level = Popfall::LevelFile::Load(k_File, error);
  // Both outcomes are tested: an accepted level must be fit to build, and a refused one must give
  // an error that begins with its path.
  if (level)
    CheckAccepted(*level);
  else
    Fuzz::Check(error.starts_with(k_File), "a refused level names its file");
  return 0;
}
