#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"

namespace Engine {
class Renderer;
}

namespace Popfall {

// Overrides the base colour of one renderer without touching what it draws with.
class ColorMPB : public Engine::Component {
 public:
  Engine::Color Color = Engine::Color::White();

  void SetColor(const Engine::Color& i_Color);
  void ApplyColor();

  void Awake() override;

 private:
  Engine::Ref<Engine::Renderer> m_Renderer;
};

}  // namespace Popfall
