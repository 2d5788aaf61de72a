#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Popfall {

inline constexpr const char* k_MergeGridName = "MergeGrid";
inline constexpr const char* k_CellLayerName = "Cell";
// Centre-to-centre spacing of cells in a row, and of rows (upwards from row 0).
inline constexpr float k_CellSpacing = 1.6f;
inline constexpr float k_RowSpacing = 1.f;

// The physics layer of the cells' picking triggers, named "Cell" on first use.
int MergeCellLayer();

// A grid of i_RowCount rows (inactive until the board enables them) of i_CellsPerRow cells, each
// cell a tinted sprite, a level text and a picking trigger, over a "Background" sprite.
Engine::GameObject* BuildMergeGrid(Engine::Scene& i_Scene, Engine::GameObject* i_Parent, int i_RowCount,
                                   int i_CellsPerRow);

}  // namespace Popfall
