/*
 * Assembles scene objects for the ad screens from a few nested steps: Rect makes a bare rectangle,
 * Stretched fills the parent with one, and Label, Button and Video add their components on top of
 * those. Nothing is kept between calls. The results are references to components inside the scene,
 * and callers go on to set positions, sizes, texts and click handlers through them.
 */
#include "sdk/Ads/View/AdsUiBuilder.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/Image.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace BrindleSDKSlim {

namespace {

const Engine::Vector2 k_ReferenceResolution{540.f, 960.f};
// Weighs width and height equally. A 1080 by 1920 screen is twice the reference on both axes, so
// one canvas unit covers two pixels there.
constexpr float k_Match = 0.5f;

}  // namespace

Engine::GameObject& AdsUiBuilder::Canvas(Engine::Scene& i_Scene, const char* i_Name, int i_SortingOrder) {
  Engine::GameObject* object = i_Scene.CreateGameObject(i_Name);
  object->AddComponent<Engine::RectTransform>();
  object->AddComponent<Engine::Canvas>()->sortingOrder = i_SortingOrder;
  auto* scaler = object->AddComponent<Engine::CanvasScaler>();
  scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = k_ReferenceResolution;
  scaler->matchWidthOrHeight = k_Match;
  return *object;
}

Engine::RectTransform& AdsUiBuilder::Rect(Engine::Scene& i_Scene, const char* i_Name, Engine::GameObject& i_Parent) {
  return *i_Scene.CreateGameObject(i_Name, &i_Parent)->AddComponent<Engine::RectTransform>();
}

Engine::RectTransform& AdsUiBuilder::Stretched(Engine::Scene& i_Scene, const char* i_Name,
                                               Engine::GameObject& i_Parent) {
  Engine::RectTransform& rect = Rect(i_Scene, i_Name, i_Parent);
  rect.Stretch();
  return rect;
}

Engine::Image& AdsUiBuilder::Panel(Engine::RectTransform& i_Rect, const Engine::Color& i_Color, bool i_BlocksInput) {
  auto* image = i_Rect.GetGameObject().AddComponent<Engine::Image>();
  image->color = i_Color;
  image->raycastTarget = i_BlocksInput;
  return *image;
}

// The text sits on a child stretched over i_Parent, so the parent's size sets its bounds, and best
// fit works within them. It starts empty; the caller sets the words.
Engine::Text& AdsUiBuilder::Label(Engine::Scene& i_Scene, const char* i_Name, Engine::GameObject& i_Parent,
                                  int i_FontSize, const Engine::Color& i_Color) {
  auto* text = Stretched(i_Scene, i_Name, i_Parent).GetGameObject().AddComponent<Engine::Text>();
  text->fontSize = i_FontSize;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->color = i_Color;
  text->bestFit = true;
  return *text;
}

// Position and size are left to the caller, through the RectTransform on the returned button's
// object. The panel blocks input so that taps land on the button's own object, and the stretched
// caption follows whatever size is set later.
Engine::Button& AdsUiBuilder::Button(Engine::Scene& i_Scene, const char* i_Name, Engine::GameObject& i_Parent,
                                     const std::string& i_Caption) {
  Engine::RectTransform& rect = Rect(i_Scene, i_Name, i_Parent);
  Panel(rect, Engine::Color(0.95f, 0.95f, 0.95f, 1.f), true);
  auto* button = rect.GetGameObject().AddComponent<Engine::Button>();
  Label(i_Scene, "Caption", rect.GetGameObject(), 22, Engine::Color(0.1f, 0.1f, 0.1f, 1.f)).SetText(i_Caption);
  return *button;
}

Engine::VideoPlayer& AdsUiBuilder::Video(Engine::Scene& i_Scene, const char* i_Name, Engine::GameObject& i_Parent) {
  Engine::GameObject& object = Stretched(i_Scene, i_Name, i_Parent).GetGameObject();
  object.AddComponent<Engine::RawImage>();
  // The button is there for its click only: without a transition, a press leaves the picture's
  // look unchanged.
  object.AddComponent<Engine::Button>()->transition = Engine::Button::Transition::None;
  return *object.AddComponent<Engine::VideoPlayer>();
}

}  // namespace BrindleSDKSlim
