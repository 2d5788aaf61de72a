#pragma once

#include <optional>
#include <vector>

#include "engine/Core/MathTypes.h"

namespace Popfall {

// What input, camera and the autoplayer read from (and save of) the board being played, kept in
// one place so they never need a loaded level to exist.
namespace BoardView {

bool HasDarts();
// Positions of the board's darts in board order.
void CollectDartPositions(std::vector<Engine::Vector3>& o_Positions);
// Position of the grid's first row; none without a board, grid or rows.
std::optional<Engine::Vector3> MergeGridBottom();
// The level's lowest camera height; -infinity without a board.
float CameraMinimumHeight();
void UnhighlightActiveCells();
// Stores the current grid layout under "DartData".
void SaveLayout();

}  // namespace BoardView

}  // namespace Popfall
