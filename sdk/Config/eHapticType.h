#pragma once

#include <array>
#include <cstddef>

namespace BrindleSDKSlim {

// The haptic kinds the haptics library plays; the values are stored in configuration data.
enum class eHapticType {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
  None = 9,
};

constexpr const char* ToString(eHapticType i_Type) {
  constexpr std::array<const char*, 10> k_Names{"Selection",   "Success",      "Warning",     "Failure",
                                                "LightImpact", "MediumImpact", "HeavyImpact", "RigidImpact",
                                                "SoftImpact",  "None"};
  const auto index = static_cast<std::size_t>(i_Type);
  return index < k_Names.size() ? k_Names[index] : "None";
}

}  // namespace BrindleSDKSlim
