/*
 * Keeps one table of layer names for the process and turns names into indices and bit masks. Each
 * lookup reads the table as it stands, so a rename affects later lookups but not masks already
 * built. Unknown names and out-of-range indices give a neutral result instead of failing.
 */
#include "engine/Physics/Layers.h"

#include <array>

#include "engine/Core/Log.h"

namespace Engine {

namespace {

std::array<std::string, Layers::k_Count>& Names() {
  static std::array<std::string, Layers::k_Count> names = [] {
    std::array<std::string, Layers::k_Count> n;
    n[Layers::k_Default] = "Default";
    n[Layers::k_IgnoreRaycast] = "IgnoreRaycast";
    n[Layers::k_UI] = "UI";
    // The game's layers, from the first free user index on.
    int next = 8;
    // Filled in order from 8, so Balloon is 8 and Dart is 15; reordering the list renumbers the
    // layers.
    for (const char* name : {"Balloon", "Bomb", "PowerUp", "Chest", "Knife", "DraggedDart", "Wall", "Dart"})
      n[next++] = name;
    return n;
  }();
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view i_Name) {
  const auto& names = Names();
  // The lowest index wins when two layers share a name.
  for (int i = 0; i < k_Count; ++i)
    if (!names[i].empty() && names[i] == i_Name) return i;
  return -1;
}

// Refers to the table's own string, so a later SetName on that index shows through it.
const std::string& Layers::LayerToName(int i_Layer) {
  static const std::string k_None;
  return IsValid(i_Layer) ? Names()[i_Layer] : k_None;
}

void Layers::SetName(int i_Layer, std::string i_Name) {
  if (!IsValid(i_Layer)) {
    Log::Warn("Layers: index {} out of range for name '{}'", i_Layer, i_Name);
    return;
  }
  Names()[i_Layer] = std::move(i_Name);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> i_Names) {
  LayerMask mask;
  for (std::string_view name : i_Names) {
    const int layer = Layers::NameToLayer(name);
    if (layer < 0) {
      Log::Warn("LayerMask: unknown layer '{}'", name);
      continue;
    }
    // Balloon (8) and Wall (14) give 0x100 | 0x4000 = 0x4100.
    mask.value |= 1u << layer;
  }
  return mask;
}

}  // namespace Engine
