/*
 * Tints a renderer from the current level's palette each time the object is enabled. OnEnable
 * turns the level number into a palette index, picks the material string for the object's type and
 * parses it as a colour. The renderer keeps the colour it had when there is no palette or the
 * string does not parse.
 */
#include "game/Gameplay/Targets/PalettePainter.h"

#include <iterator>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Render/Renderer.h"
#include "game/Config/GameConfig.h"
#include "sdk/Storage/StorageManagerBase.h"

namespace Popfall {

namespace {

// Rounds down where C++ division rounds toward zero: -1 by 2 gives -1, not 0. i_B must not be 0,
// which PaletteIndex ensures by raising the repeat to at least 1.
int FloorDiv(int i_A, int i_B) {
  const int quotient = i_A / i_B;
  return (i_A % i_B != 0 && (i_A < 0) != (i_B < 0)) ? quotient - 1 : quotient;
}

const std::string& MaterialOf(const LevelPalette& i_Palette, ePaletteObject i_Type) {
  switch (i_Type) {
    case ePaletteObject::Wall:
      return i_Palette.WallMaterial;
    case ePaletteObject::Background:
      return i_Palette.BGMaterial;
    case ePaletteObject::Obstacle:
      break;
  }
  return i_Palette.ObstacleMaterial;
}

}  // namespace

int PalettePainter::PaletteIndex(int i_Level, int i_RepeatCount, int i_PaletteCount) {
  if (i_PaletteCount <= 0) return -1;
  const int repeat = i_RepeatCount < 1 ? 1 : i_RepeatCount;
  // With repeat 2 and 3 palettes, levels 1 and 2 give 0, levels 5 and 6 give 2, and level 7 wraps
  // to 0. Level 0 gives -1, which the next line turns into 2.
  const int index = FloorDiv(i_Level - 1, repeat) % i_PaletteCount;
  return index < 0 ? index + i_PaletteCount : index;
}

void PalettePainter::Awake() {
  m_MeshRenderer = GetGameObject().GetComponentInChildren<Engine::Renderer>(true);
}

void PalettePainter::OnEnable() {
  const GamePlayVariablesEditor& gamePlay = GameConfig::Instance().GamePlay;
  const int level = BrindleSDKSlim::StorageManagerBase::Instance().CurrentLevel();
  const int index =
      PaletteIndex(level, gamePlay.PaletteRepeatCount, static_cast<int>(gamePlay.PaletteDictionary.size()));
  if (index < 0 || !m_MeshRenderer) return;
  // The palettes in table order; their keys need not be 0..n-1.
  const LevelPalette& palette = std::next(gamePlay.PaletteDictionary.begin(), index)->second;
  const std::string& material = MaterialOf(palette, m_PaletteObjectType);
  Engine::Color colour;
  if (!Engine::Color::FromHex(material.c_str(), colour)) {
    Engine::Log::Warn("PalettePainter '{}': palette {} material '{}' is not a colour", GetName(), index,
                      material);
    return;
  }
  m_MeshRenderer->color = colour;
}

}  // namespace Popfall
