/*
 * Gathers the merge cells beneath its object once, inactive ones included, and keeps itself listed
 * with the level's grid from enable to disable; the level is remembered so that removal goes to
 * the level that was joined.
 */
#include "game/Gameplay/Grid/MergeRow.h"

#include "engine/Core/GameObject.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Grid/MergeCell.h"
#include "game/Gameplay/Grid/MergeGrid.h"

namespace Popfall {

MergeRow::~MergeRow() = default;

void MergeRow::Awake() {
  m_Cells.clear();
  for (MergeCell* cell : GetGameObject().GetComponentsInChildren<MergeCell>(true)) m_Cells.emplace_back(cell);
}

void MergeRow::OnEnable() {
  m_CurrentLevel = Level::Current();
  if (!m_CurrentLevel) return;
  if (MergeGrid* grid = m_CurrentLevel->MergeGrid()) grid->AddRow(this);
}

void MergeRow::OnDisable() {
  if (!m_CurrentLevel) return;
  if (MergeGrid* grid = m_CurrentLevel->MergeGrid()) grid->RemoveRow(this);
}

}  // namespace Popfall
