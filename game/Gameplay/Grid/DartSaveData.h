#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Data/Json.h"

namespace Popfall {

// One cell of the saved merge-grid layout; Level is -1 when the cell holds no dart.
struct CellSaveData {
  bool IsOccupied = false;
  int Level = -1;
};

// One row of the saved layout. IsActive is always written false and never read.
struct RowSaveData {
  bool IsActive = false;
  std::vector<CellSaveData> MergeCells;
};

// The player's darts as stored under "DartData": members keep this order in the JSON.
struct DartSaveData {
  int RowCount = 0;
  std::vector<RowSaveData> MergeRows;

  Engine::Json ToJson() const;
  std::string ToJsonText() const;
  // None for a text that does not parse or does not have the record's shape.
  static std::optional<DartSaveData> FromJsonText(std::string_view i_Text);
};

}  // namespace Popfall
