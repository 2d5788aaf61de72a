/*
 * Keeps a cell's dart record and its link to the dart object, which can end at different times.
 * FillCell sets both, ReleaseOccupier drops only the link, and EmptyCell drops both. Enabling and
 * disabling empty the cell, so it has to be filled after its row is activated.
 */
#include "game/Gameplay/Grid/MergeCell.h"

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/WorldText.h"
#include "game/Config/GameConfig.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Gameplay/Grid/CellOccupier.h"

namespace Popfall {

MergeCell::~MergeCell() = default;

CellOccupier* MergeCell::CellOccupier() const { return m_CellOccupier.Get(); }

void MergeCell::Awake() { SetRefs(); }

// A child that is not found leaves its reference unset, and the text and highlight methods then
// skip that visual.
void MergeCell::SetRefs() {
  if (Engine::GameObject* text = GetGameObject().FindDescendant(k_LevelTextName))
    m_LevelText = text->GetComponent<Engine::WorldText>();
  if (Engine::GameObject* background = GetGameObject().FindDescendant(k_BackgroundName))
    m_CellBackground = background->GetComponent<Engine::SpriteRenderer>();
}

void MergeCell::OnEnable() { EmptyCell(); }

void MergeCell::OnDisable() { EmptyCell(); }

void MergeCell::FillCell(Popfall::CellOccupier* i_CellOccupier) {
  m_CellOccupier = i_CellOccupier;
  m_IsOccupied = true;
  if (i_CellOccupier) i_CellOccupier->FillCell(this);
  UpdateText();
}

void MergeCell::EmptyCell() {
  m_IsOccupied = false;
  m_DartLevel = -1;
  ReleaseOccupier();
  ClearText();
}

void MergeCell::ReleaseOccupier() {
  if (Popfall::CellOccupier* occupier = m_CellOccupier.Get()) {
    // Cleared before the occupier is told, so a call back into this cell finds nothing left to
    // release.
    m_CellOccupier = nullptr;
    occupier->EmptyCell();
  }
}

void MergeCell::UpdateText() {
  const auto* dart = dynamic_cast<const DartController*>(m_CellOccupier.Get());
  // Without a dart the stored level stays, as the record must outlast a released object.
  if (!dart) return;
  m_DartLevel = dart->Level();
  if (m_LevelText) m_LevelText->text = std::to_string(m_DartLevel);
}

void MergeCell::ClearText() {
  if (m_LevelText) m_LevelText->text.clear();
}

void MergeCell::HighlightCell() {
  if (m_CellBackground) m_CellBackground->color = GameConfig::Instance().GamePlay.HighlightedCellColor;
}

void MergeCell::UnhighlightCell() {
  if (m_CellBackground) m_CellBackground->color = GameConfig::Instance().GamePlay.DefaultCellColor;
}

}  // namespace Popfall
