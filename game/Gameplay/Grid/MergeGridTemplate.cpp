/*
 * Builds the merge grid's object tree: a background and a stack of rows, each holding cells with a
 * trigger, a sprite and a label. MergeGrid and MergeCell look their children up by name, so the
 * builders take those names from the components' own constants. Rows are left inactive for
 * MergeGrid::UpdateRows to switch on.
 */
#include "game/Gameplay/Grid/MergeGridTemplate.h"

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Layers.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/WorldText.h"
#include "game/Config/GameConfig.h"
#include "game/Gameplay/Grid/MergeCell.h"
#include "game/Gameplay/Grid/MergeGrid.h"
#include "game/Gameplay/Grid/MergeRow.h"

namespace Popfall {

namespace {

using Engine::Vector2;
using Engine::Vector3;

// The first index after the engine's named game layers.
constexpr int k_CellLayerIndex = 16;
// Cells draw over the background, and the level texts over both.
constexpr int k_BackgroundSortingOrder = 0;
constexpr int k_CellSortingOrder = 1;
constexpr int k_TextSortingOrder = 30;
const Vector2 k_CellSize{1.5f, 0.92f};
// Four cells span 3 * 1.6 + 1.5 = 6.3, so this leaves a margin of 0.25 on each side.
constexpr float k_BackgroundWidth = 6.8f;

void BuildCell(Engine::Scene& i_Scene, Engine::GameObject& i_Row, int i_Index, float i_X) {
  Engine::GameObject* cell = i_Scene.CreateGameObject("Cell " + std::to_string(i_Index), &i_Row);
  cell->SetLayer(MergeCellLayer());
  cell->GetTransform().SetLocalPosition(Vector3{i_X, 0.f, 0.f});
  auto* trigger = cell->AddComponent<Engine::BoxCollider>();
  // The same width and height as the sprite, so the picking area matches what the player sees.
  trigger->SetSize(Vector3{k_CellSize.x, k_CellSize.y, 1.f});
  trigger->SetIsTrigger(true);
  cell->AddComponent<MergeCell>();

  Engine::GameObject* background = i_Scene.CreateGameObject(MergeCell::k_BackgroundName, cell);
  Engine::SpriteRenderer& sprite =
      Engine::SpriteRenderer::AddTo(*background, "art/grid/cell.svg", k_CellSize, k_CellSortingOrder);
  sprite.color = GameConfig::Instance().GamePlay.DefaultCellColor;

  // Bottom right of the cell, a little towards the camera so it reads over the dart.
  Engine::GameObject* label = i_Scene.CreateGameObject(MergeCell::k_LevelTextName, cell);
  label->GetTransform().SetLocalPosition(Vector3{0.5f, -0.25f, -0.1f});
  auto* text = label->AddComponent<Engine::WorldText>();
  text->fontSize = 0.35f;
  text->sortingOrder = k_TextSortingOrder;
}

void BuildRow(Engine::Scene& i_Scene, Engine::GameObject& i_Grid, int i_Index, int i_CellsPerRow) {
  Engine::GameObject* row = i_Scene.CreateGameObject("Row " + std::to_string(i_Index), &i_Grid);
  row->GetTransform().SetLocalPosition(Vector3{0.f, static_cast<float>(i_Index) * k_RowSpacing, 0.f});
  row->AddComponent<MergeRow>();
  // Centres the row on the grid: four cells start at -0.5 * 3 * 1.6 = -2.4 and follow at -0.8, 0.8
  // and 2.4.
  const float first = -0.5f * static_cast<float>(i_CellsPerRow - 1) * k_CellSpacing;
  for (int j = 0; j < i_CellsPerRow; ++j)
    BuildCell(i_Scene, *row, j, first + static_cast<float>(j) * k_CellSpacing);
  row->SetActive(false);
}

void BuildBackground(Engine::Scene& i_Scene, Engine::GameObject& i_Grid) {
  Engine::GameObject* background = i_Scene.CreateGameObject(MergeGrid::k_BackgroundName, &i_Grid);
  // The grid sizes the background at 2 per row in sprite units; half that height makes the
  // frame hug rows placed one unit apart.
  background->GetTransform().SetLocalScale(Vector3{1.f, 0.5f, 1.f});
  // Slightly away from the camera, behind the cells at depth 0.
  background->GetTransform().SetLocalPosition(Vector3{0.f, 0.f, 0.05f});
  // The height of 2.4 is what MergeGrid::ResizeBackground computes for one row, 2 * 1 + 0.4.
  Engine::SpriteRenderer::AddTo(*background, "art/grid/background.svg", Vector2{k_BackgroundWidth, 2.4f},
                                k_BackgroundSortingOrder);
}

}  // namespace

// Looks the name up first, so a layer already called "Cell" is reused whatever its index, and the
// fixed index is named only when there is none.
int MergeCellLayer() {
  int layer = Engine::Layers::NameToLayer(k_CellLayerName);
  if (layer < 0) {
    Engine::Layers::SetName(k_CellLayerIndex, k_CellLayerName);
    layer = k_CellLayerIndex;
  }
  return layer;
}

Engine::GameObject* BuildMergeGrid(Engine::Scene& i_Scene, Engine::GameObject* i_Parent, int i_RowCount,
                                   int i_CellsPerRow) {
  Engine::GameObject* grid = i_Scene.CreateGameObject(k_MergeGridName, i_Parent);
  BuildBackground(i_Scene, *grid);
  for (int i = 0; i < i_RowCount; ++i) BuildRow(i_Scene, *grid, i, i_CellsPerRow);
  // Added once the background and rows exist, since MergeGrid collects them from its children.
  grid->AddComponent<MergeGrid>();
  return grid;
}

}  // namespace Popfall
