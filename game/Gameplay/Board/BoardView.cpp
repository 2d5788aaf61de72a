/*
 * Answers questions about the current board for callers that may run with none loaded. Each board
 * query looks up Level::Current() anew instead of keeping a pointer, so nothing goes stale when
 * the level changes. Without a board the answers are empty or neutral.
 */
#include "game/Gameplay/Board/BoardView.h"

#include <limits>

#include "engine/Core/GameObject.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Gameplay/Grid/DartDataStorage.h"
#include "game/Gameplay/Grid/MergeCell.h"
#include "game/Gameplay/Grid/MergeGrid.h"
#include "game/Gameplay/Grid/MergeRow.h"

namespace Popfall::BoardView {

bool HasDarts() {
  const Level* board = Level::Current();
  if (!board) return false;
  for (const auto& dart : board->Darts())
    if (dart) return true;
  return false;
}

// The output is cleared even when there is no board, so positions from an earlier call never
// survive in a reused vector.
void CollectDartPositions(std::vector<Engine::Vector3>& o_Positions) {
  o_Positions.clear();
  const Level* board = Level::Current();
  if (!board) return;
  for (const auto& dart : board->Darts())
    if (dart) o_Positions.push_back(dart->GetTransform().Position());
}

std::optional<Engine::Vector3> MergeGridBottom() {
  const Level* board = Level::Current();
  const MergeGrid* grid = board ? board->MergeGrid() : nullptr;
  if (!grid || grid->AllRows().empty() || !grid->AllRows().front()) return std::nullopt;
  return grid->AllRows().front()->GetTransform().Position();
}

float CameraMinimumHeight() {
  const Level* board = Level::Current();
  // Minus infinity sets no lower limit when a camera height is compared with it.
  return board ? board->CameraMinimumHeight() : -std::numeric_limits<float>::infinity();
}

void UnhighlightActiveCells() {
  const Level* board = Level::Current();
  const MergeGrid* grid = board ? board->MergeGrid() : nullptr;
  if (!grid) return;
  for (const auto& cell : grid->ActiveCells())
    if (cell) cell->UnhighlightCell();
}

void SaveLayout() { DartDataStorage::SaveDartData(); }

}  // namespace Popfall::BoardView
