/*
 * Holds the occupier's side of the cell link; MergeCell calls in here to keep both sides matching.
 */
#include "game/Gameplay/Grid/CellOccupier.h"

#include "game/Gameplay/Grid/MergeCell.h"

namespace Popfall {

CellOccupier::~CellOccupier() = default;

MergeCell* CellOccupier::Cell() const { return m_Cell.Get(); }

void CellOccupier::FillCell(MergeCell* i_Cell) { m_Cell = i_Cell; }

void CellOccupier::EmptyCell() { m_Cell = nullptr; }

}  // namespace Popfall
