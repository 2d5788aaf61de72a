/*
 * Turns a parsed LevelFile into a tree of scene objects. Build creates the root, then hangs the
 * play area, background, walls, targets and merge grid under it, and finally attaches the board
 * components to the root itself. Bombs, power-ups and the chest become objects here, whereas
 * balloons are handed over as design data for the Level component. Positions from the file are
 * applied as local positions for the boxes and tiles made here, so these follow the level root.
 */
#include "game/Levels/LevelBuilder.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Layers.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Config/GameConfig.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Grid/MergeGridTemplate.h"
#include "game/Gameplay/Targets/PalettePainter.h"
#include "game/Gameplay/Targets/TargetTemplates.h"
#include "game/Levels/HeartBalloons.h"
#include "game/Levels/LevelFile.h"

namespace Popfall {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Behind everything, then the walls, then the targets (which draw at 10).
constexpr int k_BackgroundOrder = -20;
constexpr int k_WallOrder = 4;
// One above the walls, so a border covers a wall where they overlap, and both stay below the
// targets.
constexpr int k_BorderOrder = 5;
constexpr int k_CellsPerRow = 4;

struct BoxLook {
  const char* sprite;
  int sortingOrder;
  ePaletteObject palette;
};

GameObject& Child(Engine::Scene& i_Scene, GameObject& i_Parent, const std::string& i_Name) {
  return *i_Scene.CreateGameObject(i_Name, &i_Parent);
}

void Paint(GameObject& i_Object, const char* i_Sprite, const Vector2& i_Size, int i_Order,
           ePaletteObject i_Palette) {
  Engine::SpriteRenderer::AddTo(i_Object, i_Sprite, i_Size, i_Order);
  i_Object.AddComponent<PalettePainter>()->m_PaletteObjectType = i_Palette;
}

// A static box collider with its picture, turned about z.
GameObject& SolidBox(Engine::Scene& i_Scene, GameObject& i_Parent, const std::string& i_Name,
                     const LevelBox& i_Box, const BoxLook& i_Look) {
  GameObject& object = Child(i_Scene, i_Parent, i_Name);
  // The layer is looked up, not created, so "Wall" must already be a named layer when a level is
  // built.
  object.SetLayer(Engine::Layers::NameToLayer(LevelBuilder::k_WallLayerName));
  object.GetTransform().SetLocalPosition(i_Box.Center);
  object.GetTransform().SetLocalEulerAngles(Vector3{0.f, 0.f, i_Box.Angle});
  object.AddComponent<Engine::BoxCollider>()->SetSize(i_Box.Size);
  // The picture takes the box's x and y size and inherits its rotation, so what is drawn matches
  // the collider's face. Depth matters to the collider alone.
  Paint(object, i_Look.sprite, Vector2{i_Box.Size.x, i_Box.Size.y}, i_Look.sortingOrder, i_Look.palette);
  return object;
}

void BuildLevelArea(Engine::Scene& i_Scene, GameObject& i_Level, const LevelBox& i_Area) {
  GameObject& area = Child(i_Scene, i_Level, LevelBuilder::k_LevelAreaName);
  // Only a bounds holder: no ray or touch should ever stop on it.
  area.SetLayer(Engine::Layers::k_IgnoreRaycast);
  area.GetTransform().SetLocalPosition(i_Area.Center);
  auto* box = area.AddComponent<Engine::BoxCollider>();
  box->SetSize(i_Area.Size);
  box->SetIsTrigger(true);
  box->SetQueryOnly(true);  // would otherwise pair with every awake body
}

// Tiles stacked from the top of the play area down, so the picture keeps its proportions in a
// column of any height.
void BuildBackground(Engine::Scene& i_Scene, GameObject& i_Level, const LevelBox& i_Area) {
  GameObject& root = Child(i_Scene, i_Level, "Background");
  const float top = i_Area.Center.y + 0.5f * i_Area.Size.y;
  // Rounded up so the last tile reaches the bottom edge or passes it. An area 45 high centred on y
  // = 0 has its top at 22.5 and gets 3 tiles of 20.
  const int tiles = static_cast<int>(std::ceil(i_Area.Size.y / LevelBuilder::k_BackgroundTileHeight));
  for (int i = 0; i < tiles; ++i) {
    GameObject& tile = Child(i_Scene, root, "Background " + std::to_string(i));
    // The half step turns a tile's top edge into its centre. In that 45-high area the centres are
    // 12.5, -7.5 and -27.5, and the last tile runs past the bottom at -22.5.
    const float y = top - (static_cast<float>(i) + 0.5f) * LevelBuilder::k_BackgroundTileHeight;
    tile.GetTransform().SetLocalPosition(Vector3{i_Area.Center.x, y, 0.f});
    // A little taller than the step, so neighbours overlap instead of leaving a hairline.
    Paint(tile, "art/bg/background.svg", Vector2{i_Area.Size.x, LevelBuilder::k_BackgroundTileHeight + 0.1f},
          k_BackgroundOrder, ePaletteObject::Background);
  }
}

void BuildWalls(Engine::Scene& i_Scene, GameObject& i_Level, const LevelFile& i_File) {
  GameObject& walls = Child(i_Scene, i_Level, "Walls");
  for (std::size_t i = 0; i < i_File.Walls.size(); ++i)
    SolidBox(i_Scene, walls, "Wall " + std::to_string(i), i_File.Walls[i],
             BoxLook{"art/wall/wall.svg", k_WallOrder, ePaletteObject::Obstacle});
  // Borders differ from walls in picture, draw order and palette entry, and they also carry the
  // Border tag so other code can tell them apart on the shared layer.
  GameObject& borders = Child(i_Scene, i_Level, "Borders");
  for (std::size_t i = 0; i < i_File.Borders.size(); ++i)
    SolidBox(i_Scene, borders, "Border " + std::to_string(i), i_File.Borders[i],
             BoxLook{"art/wall/border.svg", k_BorderOrder, ePaletteObject::Wall})
        .SetTag(LevelBuilder::k_BorderTag);
}

void BuildTargets(Engine::Scene& i_Scene, GameObject& i_Level, const LevelFile& i_File) {
  for (const Vector3& bomb : i_File.Bombs) BuildBomb(i_Scene, &i_Level, bomb);
  for (const LevelPowerUp& powerUp : i_File.PowerUps)
    BuildPowerUp(i_Scene, &i_Level, powerUp.Position, powerUp.Kind);
  BuildChest(i_Scene, &i_Level, i_File.Chest);
}

void AddBoard(GameObject& i_Level, const LevelFile& i_File) {
  auto design = std::make_shared<LevelDesignData>();
  design->Balloons.reserve(i_File.Balloons.size());
  std::vector<Vector3> hearts;
  for (const LevelBalloon& balloon : i_File.Balloons) {
    design->Balloons.push_back(BalloonData{balloon.Position, static_cast<float>(balloon.Health)});
    // The heart list stores the very position given to the balloon data above. HeartBalloons later
    // matches on position, so changing one without the other would lose the heart.
    if (balloon.Heart) hearts.push_back(balloon.Position);
  }
  Level* level = i_Level.AddComponent<Level>();
  level->GetLevelData().SetOptionalData(i_File.Name, "", "");
  // The design is complete before it is moved into the level, and the local pointer is empty
  // afterwards.
  level->SetLevelDesignData(std::move(design));
  level->SetCameraMinimumHeight(i_File.CameraMinimumHeight);
  i_Level.AddComponent<HeartBalloons>()->SetHeartPositions(std::move(hearts));
}

}  // namespace

GameObject* LevelBuilder::Build(Engine::Scene& i_Scene, GameObject* i_Parent, const LevelFile& i_File) {
  // Lives until Build returns, so everything created below falls inside this one scope.
  Engine::Scene::BuildScope scope(i_Scene);
  GameObject* level = i_Scene.CreateGameObject(i_File.Name, i_Parent);
  BuildLevelArea(i_Scene, *level, i_File.PlayArea);
  BuildBackground(i_Scene, *level, i_File.PlayArea);
  BuildWalls(i_Scene, *level, i_File);
  BuildTargets(i_Scene, *level, i_File);
  // Enough rows for the fullest board: one row per four darts, plus one.
  const int rows = GameConfig::Instance().GamePlay.MaxPopulation / k_CellsPerRow + 1;
  // The row count uses integer division, and the extra row takes the remainder: a population of 30
  // gives 30 / 4 + 1 = 8 rows, or 32 cells. An exact multiple such as 32 gets 9 rows, leaving one
  // spare.
  BuildMergeGrid(i_Scene, level, rows, k_CellsPerRow);
  AddBoard(*level, i_File);
  // Switched off last, after the board components are attached, so the caller receives a complete
  // but inactive level.
  level->SetActive(false);
  return level;
}

}  // namespace Popfall
