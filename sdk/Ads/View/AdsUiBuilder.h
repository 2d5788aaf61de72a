#pragma once

#include <string>

#include "engine/Core/MathTypes.h"
#include "engine/Math/Color.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;
class VideoPlayer;
}  // namespace Engine

namespace BrindleSDKSlim {

// Small helpers that build the ads' interface objects: a screen canvas over everything else,
// rectangles, plain images, texts and buttons.
class AdsUiBuilder {
 public:
  // A root canvas scaling from the portrait reference size, drawn above the game's canvases.
  static Engine::GameObject& Canvas(Engine::Scene& i_Scene, const char* i_Name, int i_SortingOrder);
  static Engine::RectTransform& Rect(Engine::Scene& i_Scene, const char* i_Name, Engine::GameObject& i_Parent);
  static Engine::RectTransform& Stretched(Engine::Scene& i_Scene, const char* i_Name, Engine::GameObject& i_Parent);
  static Engine::Image& Panel(Engine::RectTransform& i_Rect, const Engine::Color& i_Color, bool i_BlocksInput);
  static Engine::Text& Label(Engine::Scene& i_Scene, const char* i_Name, Engine::GameObject& i_Parent, int i_FontSize,
                             const Engine::Color& i_Color);
  static Engine::Button& Button(Engine::Scene& i_Scene, const char* i_Name, Engine::GameObject& i_Parent,
                                const std::string& i_Caption);
  // A video player drawing into a picture over the whole of i_Parent; a tap on it clicks the button.
  static Engine::VideoPlayer& Video(Engine::Scene& i_Scene, const char* i_Name, Engine::GameObject& i_Parent);
};

}  // namespace BrindleSDKSlim
