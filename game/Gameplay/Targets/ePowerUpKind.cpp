#include "game/Gameplay/Targets/ePowerUpKind.h"

#include <array>

namespace Popfall {

namespace {
constexpr std::array<std::string_view, 4> k_Names{"AddDart", "ExtraCurrency", "FireDarts", "RandomReward"};
}  // namespace

std::optional<ePowerUpKind> PowerUpKindFromName(std::string_view i_Name) {
  for (std::size_t i = 0; i < k_Names.size(); ++i)
    if (k_Names[i] == i_Name) return static_cast<ePowerUpKind>(i);
  return std::nullopt;
}

std::string_view PowerUpKindName(ePowerUpKind i_Kind) {
  const auto index = static_cast<std::size_t>(i_Kind);
  return index < k_Names.size() ? k_Names[index] : std::string_view{};
}

}  // namespace Popfall
