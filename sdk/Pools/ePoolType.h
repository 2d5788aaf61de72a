/*
 * Names the kinds of pooled objects and converts between a kind and its text, which also serves as
 * the name of its holder in the scene.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace BrindleSDKSlim {

enum class ePoolType : std::int32_t {
  CoinUI = 0,
  CollectableUI = 1,
  CollectableEarnMessage = 2,
  Balloon = 3,
  Dart = 4,
  DartDeathVFX = 5,
};

// Indexed by enum value, so the order must follow ePoolType: Balloon is 3 and stands at index 3.
inline constexpr std::array<std::string_view, 6> k_PoolTypeNames{
    "CoinUI", "CollectableUI", "CollectableEarnMessage", "Balloon", "Dart", "DartDeathVFX"};

// A negative value becomes a huge index in the cast and gives an empty name, like one past the
// end.
constexpr std::string_view PoolTypeName(ePoolType i_Type) {
  const auto index = static_cast<std::size_t>(i_Type);
  return index < k_PoolTypeNames.size() ? k_PoolTypeNames[index] : std::string_view{};
}

constexpr std::optional<ePoolType> PoolTypeFromName(std::string_view i_Name) {
  for (std::size_t i = 0; i < k_PoolTypeNames.size(); ++i)
    if (k_PoolTypeNames[i] == i_Name) return static_cast<ePoolType>(i);
  return std::nullopt;
}

}  // namespace BrindleSDKSlim
