#pragma once

#include <optional>
#include <string_view>

namespace Popfall {

// The power-up kinds a level can place.
enum class ePowerUpKind {
  AddDart = 0,
  ExtraCurrency = 1,
  FireDarts = 2,
  RandomReward = 3,
};

// "AddDart", "ExtraCurrency", "FireDarts", "RandomReward"; none for any other text.
std::optional<ePowerUpKind> PowerUpKindFromName(std::string_view i_Name);
std::string_view PowerUpKindName(ePowerUpKind i_Kind);
// The kind's badge picture (an asset path).
const char* PowerUpPicture(ePowerUpKind i_Kind);

}  // namespace Popfall
