#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Gameplay/Targets/ePaletteObject.h"

namespace Engine {
class Renderer;
}

namespace Popfall {

// Paints a wall, background or obstacle with the current level's palette. A palette material is
// a colour ("#rrggbb" or "#rrggbbaa") that tints the renderer.
class PalettePainter : public Engine::Component {
 public:
  ePaletteObject m_PaletteObjectType = ePaletteObject::Wall;

  // ((level - 1) div repeat) mod count, never negative; repeat below 1 counts as 1; -1 when
  // there are no palettes.
  static int PaletteIndex(int i_Level, int i_RepeatCount, int i_PaletteCount);

  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Ref<Engine::Renderer> m_MeshRenderer;
};

}  // namespace Popfall
