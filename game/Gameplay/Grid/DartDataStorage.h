#pragma once

#include <optional>

#include "game/Gameplay/Grid/DartSaveData.h"

namespace Popfall {

// The storage manager's merge-grid layout operations on "DartData".
class DartDataStorage {
 public:
  // Stores the layout of the current level's grid; logs and skips when no grid is loaded.
  static void SaveDartData();
  // None for an absent or empty text, and (with one developer-log line) for one that does not parse.
  static std::optional<DartSaveData> LoadDartData();
};

}  // namespace Popfall
