#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// The process-wide table of layer names (indices 0..31). Objects carry the index; names exist so
// masks can be written by name.
class Layers {
 public:
  static constexpr int k_Count = 32;
  static constexpr int k_Default = 0;
  static constexpr int k_IgnoreRaycast = 2;
  static constexpr int k_UI = 5;

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view i_Name);
  // Empty when the index is unnamed or out of range.
  static const std::string& LayerToName(int i_Layer);
  // Names (or renames) a layer; out-of-range indices are logged and skipped.
  static void SetName(int i_Layer, std::string i_Name);
  static constexpr bool IsValid(int i_Layer) { return i_Layer >= 0 && i_Layer < k_Count; }
};

// A set of layers as a bit mask, bit i for layer i.
struct LayerMask {
  std::uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(std::uint32_t i_Value) : value(i_Value) {}
  constexpr operator std::uint32_t() const { return value; }
  constexpr bool Contains(int i_Layer) const {
    return Layers::IsValid(i_Layer) && (value & (1u << i_Layer)) != 0;
  }

  // The mask of the named layers; unknown names are logged and left out.
  static LayerMask GetMask(std::initializer_list<std::string_view> i_Names);
  static int NameToLayer(std::string_view i_Name) { return Layers::NameToLayer(i_Name); }

  static constexpr std::uint32_t k_Everything = 0xFFFFFFFFu;
  static constexpr std::uint32_t k_DefaultRaycastLayers = ~(1u << Layers::k_IgnoreRaycast);
};

}  // namespace Engine
