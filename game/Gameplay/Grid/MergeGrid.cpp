/*
 * Tracks which rows and cells are in use and shows or hides the grid as the game changes phase.
 * Awake collects the rows and renderers below the grid; UpdateRows activates row objects, while
 * the active lists change only through AddRow, RemoveRow and the reset in OnEnable. The merge menu
 * event places and shows the grid, and the round start event fades it out.
 */
#include "game/Gameplay/Grid/MergeGrid.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Tweens.h"
#include "game/Config/GameConfig.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Grid/MergeCell.h"
#include "game/Gameplay/Grid/MergeRow.h"

namespace Popfall {

namespace {

constexpr int k_CellsPerRowAssumed = 4;
constexpr int k_MinRowsForDarts = 2;

// Keeps the remaining items in order, which the saved layout and the search for a merge pair
// follow.
template <typename T>
void EraseRef(std::vector<Engine::Ref<T>>& io_List, const T* i_Item) {
  io_List.erase(
      std::remove_if(io_List.begin(), io_List.end(), [i_Item](const auto& i_Ref) { return i_Ref == i_Item; }),
      io_List.end());
}

}  // namespace

MergeGrid::~MergeGrid() = default;

void MergeGrid::Awake() { SetRefs(); }

void MergeGrid::SetRefs() {
  m_AllRows.clear();
  for (MergeRow* row : GetGameObject().GetComponentsInChildren<MergeRow>(true)) m_AllRows.emplace_back(row);
  // Sprites and the cells' level texts: a number floating over an empty field mid-round reads as
  // a bug, so the texts hide with the grid too.
  m_Sprites.clear();
  for (Engine::Renderer* renderer : GetGameObject().GetComponentsInChildren<Engine::Renderer>(true))
    m_Sprites.emplace_back(renderer);
  Engine::GameObject* background = GetGameObject().FindDescendant(k_BackgroundName);
  m_BackgroundSprite = background ? background->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

// Rows added before this call are forgotten, and the row minimum starts again from 1.
void MergeGrid::OnEnable() {
  m_ActiveRows.clear();
  m_ActiveCells.clear();
  m_MinRowCount = 1;
  m_Subscriptions.Add(GameManager::OnMergeMenuStarted, [this] { OnMergeMenuOpen(); });
  m_Subscriptions.Add(GameManager::OnRoundStarted, [this] { OnMergeMenuClose(); });
}

void MergeGrid::OnDisable() {
  m_Subscriptions.Clear();
  StopFade();
}

Level* MergeGrid::OwnerLevel() const { return GetGameObject().GetComponentInParent<Popfall::Level>(); }

void MergeGrid::UpdateRows(int i_RowCount) {
  const Popfall::Level* level = OwnerLevel();
  const int dartCount = level ? static_cast<int>(level->Darts().size()) : 0;
  // With four cells to a row, 8 darts give 8 / 4 + 1 = 3 rows, so two full rows still leave a free
  // one; 3 darts give 1, raised to 2.
  const int forDarts = std::max(dartCount / k_CellsPerRowAssumed + 1, k_MinRowsForDarts);
  m_MinRowCount = std::max(m_MinRowCount, i_RowCount < 2 ? forDarts : i_RowCount);
  // The wanted count can exceed the rows that were built, so the loop stops at those that exist.
  const int enabled = std::min(m_MinRowCount, static_cast<int>(m_AllRows.size()));
  for (int i = 0; i < enabled; ++i)
    if (MergeRow* row = m_AllRows[static_cast<std::size_t>(i)].Get()) row->GetGameObject().SetActive(true);
  ResizeBackground();
}

void MergeGrid::ResizeBackground() {
  Engine::SpriteRenderer* background = m_BackgroundSprite.Get();
  if (!background) return;
  const float width = background->size ? background->size->x : background->LocalSize().x;
  // For 3 rows the height is 6.4 sprite units, which the template's 0.5 scale turns into 3.2.
  background->size = Engine::Vector2{width, 2.f * static_cast<float>(m_MinRowCount) + 0.4f};
  Engine::Transform& transform = background->GetTransform();
  Engine::Vector3 position = transform.LocalPosition();
  // Centres the background on the rows: 3 rows sit at 0, 1 and 2, so the middle is 1.
  position.y = static_cast<float>(m_MinRowCount - 1) * 0.5f;
  transform.SetLocalPosition(position);
}

void MergeGrid::ResetCells() {
  for (const auto& cell : m_ActiveCells)
    if (cell) cell->EmptyCell();
}

void MergeGrid::AddRow(MergeRow* i_Row) {
  if (!i_Row) return;
  // A row listed twice would also put its cells into the active list twice.
  if (std::any_of(m_ActiveRows.begin(), m_ActiveRows.end(),
                  [i_Row](const auto& i_Ref) { return i_Ref == i_Row; }))
    return;
  m_ActiveRows.emplace_back(i_Row);
  for (const auto& cell : i_Row->Cells()) m_ActiveCells.push_back(cell);
}

void MergeGrid::RemoveRow(MergeRow* i_Row) {
  if (!i_Row) return;
  EraseRef(m_ActiveRows, i_Row);
  for (const auto& cell : i_Row->Cells()) EraseRef(m_ActiveCells, cell.Get());
}

void MergeGrid::SetVisuals(bool i_Open) {
  StopFade();
  for (const auto& sprite : m_Sprites)
    if (sprite) sprite->SetEnabled(i_Open);
}

void MergeGrid::FadeOut() {
  // Restores the full alphas first, so a fade restarted midway does not record half-faded values
  // as its starting point.
  StopFade();
  m_AlphasBeforeFade.clear();
  // The 0 for a vanished sprite keeps this list index for index with m_Sprites.
  for (const auto& sprite : m_Sprites) m_AlphasBeforeFade.push_back(sprite ? sprite->color.a : 0.f);
  m_FadeOut = Engine::Tweens::Float(1.f, 0.f, k_FadeOutSeconds, [this](float i_Share) { SetFade(i_Share); })
                  .SetEase(Engine::Ease::InQuad)
                  .SetTarget(&GetGameObject())
                  .OnComplete([this] { SetVisuals(false); });
}

void MergeGrid::SetFade(float i_Share) {
  // Scales the recorded alpha, not the current one, so steps do not compound: 0.8 at a share of
  // 0.5 gives 0.4.
  for (std::size_t i = 0; i < m_Sprites.size() && i < m_AlphasBeforeFade.size(); ++i)
    if (Engine::Renderer* sprite = m_Sprites[i].Get()) sprite->color.a = m_AlphasBeforeFade[i] * i_Share;
}

// The recorded alphas mark a fade to undo. They are cleared last because SetFade needs them to
// restore the sprites.
void MergeGrid::StopFade() {
  if (m_AlphasBeforeFade.empty()) return;
  m_FadeOut.Kill();
  SetFade(1.f);
  m_AlphasBeforeFade.clear();
}

void MergeGrid::OnMergeMenuOpen() {
  const Popfall::Level* level = OwnerLevel();
  const float height = (level ? level->GetLevelHeight() : 0.f) +
                       static_cast<float>(GameConfig::Instance().GamePlay.MergeGridCameraOffset);
  Engine::Transform& transform = GetTransform();
  Engine::Vector3 position = transform.Position();
  position.y = height;
  transform.SetPosition(position);
  SetVisuals(true);
}

void MergeGrid::OnMergeMenuClose() { FadeOut(); }

DartSaveData MergeGrid::BuildSaveData() const {
  DartSaveData data;
  data.RowCount = static_cast<int>(m_ActiveRows.size());
  // A row whose reference has expired still adds an empty entry, so RowCount matches the length of
  // MergeRows.
  for (const auto& row : m_ActiveRows) {
    RowSaveData rowData;
    if (row) {
      for (const auto& cell : row->Cells()) {
        CellSaveData cellData;
        cellData.IsOccupied = cell && cell->IsOccupied();
        cellData.Level = cell ? cell->DartLevel() : -1;
        rowData.MergeCells.push_back(cellData);
      }
    }
    data.MergeRows.push_back(std::move(rowData));
  }
  return data;
}

}  // namespace Popfall
