#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/MathTypes.h"

namespace Engine {
class CanvasScaler;
class RectTransform;
class Scene;
}  // namespace Engine

namespace Popfall {

// Draws the virtual joystick on its own canvas: the outline where the joystick sits while the
// pointer is down, and the handle inside it. Hidden unless the joystick is used and shown.
class JoystickUI : public Engine::Component {
 public:
  static constexpr int k_SortingOrder = 50;
  static constexpr const char* k_OutlineSprite = "art/ui/joystick_outline.svg";
  static constexpr const char* k_HandleSprite = "art/ui/joystick_handle.svg";

  // The canvas with the outline and its handle, hidden until the pointer goes down.
  static JoystickUI& Build(Engine::Scene& i_Scene);

  void SetParts(Engine::CanvasScaler* i_Scaler, Engine::RectTransform* i_Outline,
                Engine::RectTransform* i_Handle);
  void LateUpdate() override;

 private:
  // Outline and handle sizes follow the canvas reference size; redone when the screen or the
  // scaler's match changes.
  void Resize();

  Engine::CanvasScaler* m_Scaler = nullptr;
  Engine::RectTransform* m_Outline = nullptr;
  Engine::RectTransform* m_Handle = nullptr;
  Engine::Vector2 m_SizedFor{-1.f};
  float m_SizedMatch = -1.f;
};

}  // namespace Popfall
