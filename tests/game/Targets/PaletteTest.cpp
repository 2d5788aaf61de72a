/*
 * Checks how a level number picks a colour palette and how the picked colours reach the sprites.
 * The first test calls the index function alone with a table of inputs. The second builds a wall
 * and a background in a small level, starts the game and reads the sprite colours back. The
 * palettes and the repeat count live in the shared game config, so they are set before Start().
 */
#include <gtest/gtest.h>

#include "engine/Render/SpriteRenderer.h"
#include "game/Gameplay/Targets/PalettePainter.h"
#include "tests/game/Targets/TargetsWorld.h"

namespace Popfall {
namespace {

TEST(PaletteIndex, LevelsShareAPaletteForTheRepeatCountAndCycle) {
  struct Case {
    int level, repeat, palettes, index;
  };
  // The rows fit (level - 1) / repeat, wrapped at the number of palettes. Level 5 with repeat 2
  // gives 4 / 2 = 2; level 7 gives 6 / 2 = 3, which wraps to 0. Level 0 steps back from the first
  // palette to the last, 2.
  const Case cases[] = {
      {1, 2, 3, 0},  {2, 2, 3, 0}, {3, 2, 3, 1}, {4, 2, 3, 1}, {5, 2, 3, 2},
      {6, 2, 3, 2},  {7, 2, 3, 0}, {8, 2, 3, 0}, {3, 0, 3, 2},  // a repeat count below 1 counts as 1
      {4, -5, 3, 0}, {0, 1, 3, 2},                              // never negative
      {5, 1, 0, -1},                                            // no palettes: nothing to paint with
  };
  for (const Case& c : cases)
    EXPECT_EQ(PalettePainter::PaletteIndex(c.level, c.repeat, c.palettes), c.index)
        << "level " << c.level << " repeat " << c.repeat << " palettes " << c.palettes;
}

class PalettePainterTest : public Testing::TargetsWorld {
 protected:
  // Finds the object by the name AddPainted() gave it, so the object must have been added and the
  // scene started.
  Engine::SpriteRenderer& Painted(ePaletteObject i_Type) {
    const char* name = i_Type == ePaletteObject::Wall ? "Wall" : "Background";
    return *Scene().Find(name)->GetComponent<Engine::SpriteRenderer>();
  }
  void AddPainted(ePaletteObject i_Type) {
    AddToLevel([i_Type](Engine::Scene& i_Scene, Engine::GameObject& i_Level) {
      Engine::GameObject* object =
          i_Scene.CreateGameObject(i_Type == ePaletteObject::Wall ? "Wall" : "Background", &i_Level);
      object->AddComponent<Engine::SpriteRenderer>();
      object->AddComponent<PalettePainter>()->m_PaletteObjectType = i_Type;
    });
  }
};

TEST_F(PalettePainterTest, PaintsWithTheCurrentLevelsPaletteAndLeavesColoursAloneWithoutPalettes) {
  GamePlayVariablesEditor& gamePlay = GameConfig::Instance().GamePlay;
  gamePlay.PaletteDictionary = {{0, {"#ff0000", "#00ff00", "#0000ff"}},
                                {1, {"#ffffff", "#000000", "#808080"}}};
  // Zero counts as 1, so level 1 takes palette 0: its first colour for the wall, its second for
  // the background.
  gamePlay.PaletteRepeatCount = 0;
  AddPainted(ePaletteObject::Wall);
  AddPainted(ePaletteObject::Background);
  Start();
  EXPECT_EQ(Painted(ePaletteObject::Wall).color, Engine::Color::Red());
  EXPECT_EQ(Painted(ePaletteObject::Background).color, Engine::Color::Green());

  gamePlay.PaletteDictionary.clear();
  Engine::GameObject& level = Board().GetGameObject();
  // The wall was red until now, so a repaint when the level goes off and on would show.
  Painted(ePaletteObject::Wall).color = Engine::Color::Blue();
  level.SetActive(false);
  level.SetActive(true);
  EXPECT_EQ(Painted(ePaletteObject::Wall).color, Engine::Color::Blue());
}

}  // namespace
}  // namespace Popfall
