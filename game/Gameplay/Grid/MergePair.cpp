/*
 * Picks the two lowest-level darts that can merge and starts their merge. FindLowest offers a pair
 * only in the merge menu, and Start checks that both darts still exist, as they may go between the
 * two calls.
 */
#include "game/Gameplay/Grid/MergePair.h"

#include "game/Config/GameConfig.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Gameplay/Grid/MergeCell.h"
#include "game/Gameplay/Grid/MergeGrid.h"
#include "game/Gameplay/Grid/TouchHandler.h"

namespace Popfall {

namespace {

// The dart resting in the cell that a merge may take: not merging already and not in the
// player's hand.
DartController* MergeableDartIn(const MergeCell* i_Cell) {
  auto* dart = i_Cell ? dynamic_cast<DartController*>(i_Cell->CellOccupier()) : nullptr;
  // The link must hold from both sides, so a cell still recording a dart that now belongs
  // elsewhere offers nothing.
  if (!dart || dart->Cell() != i_Cell || dart->IsPerformingMerge()) return nullptr;
  if (dart->Level() >= GameConfig::Instance().GamePlay.MaxDartLevel) return nullptr;
  const bool inHand = !TouchHandler::IsInstanceNull() && TouchHandler::Instance().SelectedDart() == dart;
  return inHand ? nullptr : dart;
}

}  // namespace

std::optional<MergePair> MergePair::FindLowest(const Level& i_Board) {
  const MergeGrid* grid = i_Board.MergeGrid();
  if (!grid || GameManager::IsInstanceNull() || !GameManager::Instance().IsMergeMenu()) return std::nullopt;
  const auto& cells = grid->ActiveCells();
  std::optional<MergePair> lowest;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    DartController* staying = MergeableDartIn(cells[i].Get());
    // Only a strictly lower level replaces the pair found. With levels 3, 1, 3, 1 the pair of 3s
    // is found first, then the 1s replace it, and the last dart moves onto the second.
    if (!staying || (lowest && staying->Level() >= lowest->Staying()->Level())) continue;
    for (std::size_t j = i + 1; j < cells.size(); ++j) {
      DartController* moving = MergeableDartIn(cells[j].Get());
      if (!moving || moving->Level() != staying->Level()) continue;
      lowest = MergePair(*moving, *staying);
      break;
    }
  }
  return lowest;
}

bool MergePair::Start() const {
  DartController* moving = m_Moving.Get();
  return moving && m_Staying && moving->MergeWith(m_Staying.Get());
}

}  // namespace Popfall
