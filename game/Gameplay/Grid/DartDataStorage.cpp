/*
 * Carries the current level's grid layout to and from the storage manager as JSON text. Saving
 * takes a fresh snapshot from the grid, while loading only returns the parsed data and leaves the
 * grid untouched, so the caller has to apply it.
 */
#include "game/Gameplay/Grid/DartDataStorage.h"

#include "engine/Core/Log.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Grid/MergeGrid.h"
#include "game/Storage/StorageManager.h"

namespace Popfall {

void DartDataStorage::SaveDartData() {
  Level* level = Level::Current();
  MergeGrid* grid = level ? level->MergeGrid() : nullptr;
  if (!grid) {
    Engine::Log::Warn("DartData not saved: no level grid is loaded");
    return;
  }
  StorageManager::Instance().StoreDartData(grid->BuildSaveData().ToJsonText());
}

std::optional<DartSaveData> DartDataStorage::LoadDartData() {
  const std::string text = StorageManager::Instance().StoredDartData();
  if (text.empty()) return std::nullopt;
  std::optional<DartSaveData> data = DartSaveData::FromJsonText(text);
  if (!data) Engine::Log::Warn("stored DartData does not parse; treated as no saved layout");
  return data;
}

}  // namespace Popfall
