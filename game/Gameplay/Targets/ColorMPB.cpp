#include "game/Gameplay/Targets/ColorMPB.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Render/Renderer.h"

namespace Popfall {

void ColorMPB::Awake() {
  m_Renderer = GetGameObject().GetComponentInChildren<Engine::Renderer>(true);
  // The colour set in the scene shows from the start.
  ApplyColor();
}

void ColorMPB::SetColor(const Engine::Color& i_Color) {
  Color = i_Color;
  ApplyColor();
}

void ColorMPB::ApplyColor() {
  if (!m_Renderer) {
    Engine::Log::Warn("ColorMPB '{}' has no renderer", GetName());
    return;
  }
  m_Renderer->colorOverride = Color;
}

}  // namespace Popfall
