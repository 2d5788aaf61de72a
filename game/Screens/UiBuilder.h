#pragma once

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/MathTypes.h"
#include "engine/Math/Color.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Scene;
}  // namespace Engine

namespace BrindleSDKSlim {
class ExtendedButton;
}

namespace Popfall {

// Small builders for the screens' object trees, in canvas units of the 540 x 960 reference.
class UiBuilder {
 public:
  explicit UiBuilder(Engine::Scene& i_Scene) : m_Scene(i_Scene) {}

  // A rect anchored at i_Anchor (0..1 of the parent), its centre i_Position away from it.
  Engine::RectTransform& Rect(const char* i_Name, Engine::GameObject* i_Parent, Engine::Vector2 i_Anchor,
                              Engine::Vector2 i_Position, Engine::Vector2 i_Size);
  // A rect over the whole parent.
  Engine::RectTransform& Stretch(const char* i_Name, Engine::GameObject* i_Parent);
  // A picture that takes no touches.
  Engine::Image& Picture(Engine::RectTransform& i_Rect, const std::string& i_Sprite,
                         Engine::Color i_Color = Engine::Color::White());
  Engine::Text& Label(Engine::RectTransform& i_Rect, const std::string& i_Text, int i_Size,
                      Engine::Color i_Color = Engine::Color::White(),
                      Engine::TextAnchor i_Alignment = Engine::TextAnchor::MiddleCenter);
  // An extended button on the rect with its sprite as the button's own image; its child images
  // and texts, added later, join its disabled look through AdoptGraphics.
  BrindleSDKSlim::ExtendedButton& Button(Engine::RectTransform& i_Rect, const std::string& i_Sprite);
  // The same with a kind of extended button of its own.
  template <typename ButtonType>
  ButtonType& ButtonOfKind(Engine::RectTransform& i_Rect, const std::string& i_Sprite) {
    Engine::Image& image = ButtonImage(i_Rect, i_Sprite);
    auto* button = i_Rect.GetGameObject().AddComponent<ButtonType>();
    button->m_OriginalImage = &image;
    return *button;
  }
  static void AdoptGraphics(BrindleSDKSlim::ExtendedButton& i_Button);

  Engine::Scene& Scene() { return m_Scene; }

 private:
  static Engine::Image& ButtonImage(Engine::RectTransform& i_Rect, const std::string& i_Sprite);

  Engine::Scene& m_Scene;
};

}  // namespace Popfall
