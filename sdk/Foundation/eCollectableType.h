#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace BrindleSDKSlim {

enum class eCollectableType : std::int32_t { Coin = 0 };

// The value's name, which is also the store key of its amount.
constexpr std::string_view CollectableTypeName(eCollectableType i_Type) {
  switch (i_Type) {
    case eCollectableType::Coin:
      return "Coin";
  }
  return "";
}
constexpr std::optional<eCollectableType> CollectableTypeFromName(std::string_view i_Name) {
  if (i_Name == "Coin") return eCollectableType::Coin;
  return std::nullopt;
}

}  // namespace BrindleSDKSlim
