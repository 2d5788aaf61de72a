/*
 * Converts power-up kinds to and from their text names and gives each its picture. The name
 * lookups use the enum's number as an index.
 */
#include "game/Gameplay/Targets/ePowerUpKind.h"

#include <array>

namespace Popfall {

namespace {
// Order must follow the enum's values, since both lookups cast between index and kind.
constexpr std::array<std::string_view, 4> k_Names{"AddDart", "ExtraCurrency", "FireDarts", "RandomReward"};
}  // namespace

std::optional<ePowerUpKind> PowerUpKindFromName(std::string_view i_Name) {
  for (std::size_t i = 0; i < k_Names.size(); ++i)
    if (k_Names[i] == i_Name) return static_cast<ePowerUpKind>(i);
  return std::nullopt;
}

std::string_view PowerUpKindName(ePowerUpKind i_Kind) {
  const auto index = static_cast<std::size_t>(i_Kind);
  // A value outside the table gives an empty view instead of reading past the end.
  return index < k_Names.size() ? k_Names[index] : std::string_view{};
}

const char* PowerUpPicture(ePowerUpKind i_Kind) {
  switch (i_Kind) {
    case ePowerUpKind::AddDart:
      return "art/powerup/add_dart.svg";
    case ePowerUpKind::ExtraCurrency:
      return "art/powerup/extra_currency.svg";
    case ePowerUpKind::FireDarts:
      return "art/powerup/fire_darts.svg";
    case ePowerUpKind::RandomReward:
      break;
  }
  // Also the fallback for a value outside the enum.
  return "art/powerup/random_reward.svg";
}

}  // namespace Popfall
