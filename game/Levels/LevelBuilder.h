#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Popfall {

struct LevelFile;

// Builds the scene object of one level from its file: the level board with its balloon layout
// and camera floor, the play area, background, walls and borders painted by the level's
// palette, bombs, the chest, power-ups and the merge grid. The object is left inactive; the
// level manager enables the level being played.
class LevelBuilder {
 public:
  static constexpr const char* k_LevelAreaName = "Level Area";
  static constexpr const char* k_BorderTag = "Border";
  static constexpr const char* k_WallLayerName = "Wall";
  // Height of one background tile; tiles are stacked to cover the play area.
  static constexpr float k_BackgroundTileHeight = 20.f;

  static Engine::GameObject* Build(Engine::Scene& i_Scene, Engine::GameObject* i_Parent,
                                   const LevelFile& i_File);
};

}  // namespace Popfall
