#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/MathTypes.h"
#include "engine/Data/Json.h"
#include "game/Gameplay/Targets/ePowerUpKind.h"

namespace Popfall {

// A box in the level plane: centre, full size and a turn about z in degrees.
struct LevelBox {
  Engine::Vector3 Center{0.f};
  Engine::Vector3 Size{1.f};
  float Angle = 0.f;

  // The flattest slope, in degrees from horizontal (0..90), of the faces long enough for a dart
  // to lie on; 90 when no face is that long.
  float FlattestRestingSlope() const;
};

struct LevelBalloon {
  Engine::Vector3 Position{0.f};
  int Health = 1;
  bool Heart = false;
};

struct LevelPowerUp {
  Engine::Vector3 Position{0.f};
  ePowerUpKind Kind = ePowerUpKind::AddDart;
};

// One shipped level as its file describes it (assets/levels/level_NN.json).
struct LevelFile {
  static constexpr int k_MinHealth = 1;
  static constexpr int k_MaxHealth = 11;
  // Darts slide off walls at least this steep; flatter ones hold them at rest for ever
  // (docs/LEVELS.md).
  static constexpr float k_MinWallSlope = 35.f;
  // A face shorter than this (a wall's end) is too small for a dart to rest on.
  static constexpr float k_RestingFaceLength = 1.f;

  std::string Name;
  LevelBox PlayArea;
  float CameraMinimumHeight = 0.f;
  std::vector<LevelBox> Walls;
  std::vector<LevelBox> Borders;  // tagged "Border": darts glance off them
  std::vector<LevelBalloon> Balloons;
  std::vector<Engine::Vector3> Bombs;
  std::vector<LevelPowerUp> PowerUps;
  Engine::Vector3 Chest{0.f};

  // Reads "<assets>/<i_Relative>". A file that cannot be read, does not parse, lacks a required
  // field or holds a bad value gives none, with o_Error naming the file and the field.
  static std::optional<LevelFile> Load(std::string_view i_Relative, std::string& o_Error);
  // The same for a parsed document; i_File only names it in errors.
  static std::optional<LevelFile> Parse(const Engine::Json& i_Json, std::string_view i_File,
                                        std::string& o_Error);
};

}  // namespace Popfall
