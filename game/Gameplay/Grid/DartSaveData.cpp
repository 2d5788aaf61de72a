/*
 * Converts the merge-grid layout to compact JSON text and back. Reading walks the same nesting as
 * writing, from record to rows to cells, and one malformed cell rejects the whole text, so a
 * caller gets a complete layout or none.
 */
#include "game/Gameplay/Grid/DartSaveData.h"

namespace Popfall {

namespace {

// Writes o_Cell only once both members have passed, so a false return leaves it unchanged. The
// level's range is not checked here, which lets the -1 of a cell without a dart through.
bool ReadCell(const Engine::Json& i_Json, CellSaveData& o_Cell) {
  if (!i_Json.is_object()) return false;
  const auto occupied = i_Json.find("IsOccupied");
  const auto level = i_Json.find("Level");
  if (occupied == i_Json.end() || !occupied->is_boolean() || level == i_Json.end()) return false;
  const std::optional<int> levelValue = Engine::IntegerFromJson<int>(*level);
  if (!levelValue) return false;
  o_Cell.IsOccupied = occupied->get<bool>();
  o_Cell.Level = *levelValue;
  return true;
}

// Appends cells as it goes, so a false return can leave o_Row partly filled; FromJsonText then
// drops it. IsActive is not required, and an empty cell array is accepted.
bool ReadRow(const Engine::Json& i_Json, RowSaveData& o_Row) {
  if (!i_Json.is_object()) return false;
  const auto cells = i_Json.find("MergeCells");
  if (cells == i_Json.end() || !cells->is_array()) return false;
  for (const Engine::Json& cellJson : *cells) {
    CellSaveData cell;
    if (!ReadCell(cellJson, cell)) return false;
    o_Row.MergeCells.push_back(cell);
  }
  return true;
}

}  // namespace

Engine::Json DartSaveData::ToJson() const {
  Engine::Json rows = Engine::Json::array();
  for (const RowSaveData& row : MergeRows) {
    Engine::Json cells = Engine::Json::array();
    for (const CellSaveData& cell : row.MergeCells) {
      Engine::Json cellJson = Engine::Json::object();
      cellJson["IsOccupied"] = cell.IsOccupied;
      cellJson["Level"] = cell.Level;
      cells.push_back(std::move(cellJson));
    }
    Engine::Json rowJson = Engine::Json::object();
    rowJson["IsActive"] = row.IsActive;
    rowJson["MergeCells"] = std::move(cells);
    rows.push_back(std::move(rowJson));
  }
  Engine::Json json = Engine::Json::object();
  json["RowCount"] = RowCount;
  json["MergeRows"] = std::move(rows);
  return json;
}

std::string DartSaveData::ToJsonText() const { return Engine::ToCompactJson(ToJson()); }

std::optional<DartSaveData> DartSaveData::FromJsonText(std::string_view i_Text) {
  const std::optional<Engine::Json> json = Engine::ParseJson(i_Text);
  if (!json || !json->is_object()) return std::nullopt;
  const auto rowCount = json->find("RowCount");
  const auto rows = json->find("MergeRows");
  if (rowCount == json->end() || rows == json->end() || !rows->is_array()) return std::nullopt;
  const std::optional<int> rowCountValue = Engine::IntegerFromJson<int>(*rowCount);
  // A count of 0 is valid, while -1 rejects the text.
  if (!rowCountValue || *rowCountValue < 0) return std::nullopt;
  DartSaveData data;
  data.RowCount = *rowCountValue;
  for (const Engine::Json& rowJson : *rows) {
    RowSaveData row;
    if (!ReadRow(rowJson, row)) return std::nullopt;
    data.MergeRows.push_back(std::move(row));
  }
  return data;
}

}  // namespace Popfall
