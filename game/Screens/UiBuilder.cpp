/*
 * Creates the screens' rects, pictures, labels and buttons in code. Rect and Stretch make a new
 * object with a RectTransform; Picture, Label and Button add their component to a rect's existing
 * object and return it, so the caller can still adjust it. AdoptGraphics comes last, once a
 * button's children are in place.
 */
#include "game/Screens/UiBuilder.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"

namespace Popfall {

Engine::RectTransform& UiBuilder::Rect(const char* i_Name, Engine::GameObject* i_Parent,
                                       Engine::Vector2 i_Anchor, Engine::Vector2 i_Position,
                                       Engine::Vector2 i_Size) {
  auto* rect = m_Scene.CreateGameObject(i_Name, i_Parent)->AddComponent<Engine::RectTransform>();
  // Both anchors are one point, so i_Size is the rect's whole size, whatever the parent's. Anchor
  // {0.5, 0}, position {0, 350} and size {400, 56} give a bar from 322 to 378 above the parent's
  // bottom edge.
  rect->SetAnchors(i_Anchor, i_Anchor);
  rect->SetAnchoredPosition(i_Position);
  rect->SetSizeDelta(i_Size);
  return *rect;
}

Engine::RectTransform& UiBuilder::Stretch(const char* i_Name, Engine::GameObject* i_Parent) {
  auto* rect = m_Scene.CreateGameObject(i_Name, i_Parent)->AddComponent<Engine::RectTransform>();
  rect->Stretch();
  return *rect;
}

Engine::Image& UiBuilder::Picture(Engine::RectTransform& i_Rect, const std::string& i_Sprite,
                                  Engine::Color i_Color) {
  auto* image = i_Rect.GetGameObject().AddComponent<Engine::Image>();
  image->sprite = i_Sprite;
  image->color = i_Color;
  image->raycastTarget = false;
  image->preserveAspect = true;
  return *image;
}

Engine::Text& UiBuilder::Label(Engine::RectTransform& i_Rect, const std::string& i_Text, int i_Size,
                               Engine::Color i_Color, Engine::TextAnchor i_Alignment) {
  auto* text = i_Rect.GetGameObject().AddComponent<Engine::Text>();
  text->SetText(i_Text);
  text->fontSize = i_Size;
  text->color = i_Color;
  text->alignment = i_Alignment;
  text->bold = true;
  text->bestFit = true;
  return *text;
}

BrindleSDKSlim::ExtendedButton& UiBuilder::Button(Engine::RectTransform& i_Rect,
                                                  const std::string& i_Sprite) {
  return ButtonOfKind<BrindleSDKSlim::ExtendedButton>(i_Rect, i_Sprite);
}

// Unlike Picture, this image takes touches, so taps can land on the button, and its colour and
// aspect settings keep their defaults.
Engine::Image& UiBuilder::ButtonImage(Engine::RectTransform& i_Rect, const std::string& i_Sprite) {
  auto* image = i_Rect.GetGameObject().AddComponent<Engine::Image>();
  image->sprite = i_Sprite;
  image->raycastTarget = true;
  return *image;
}

void UiBuilder::AdoptGraphics(BrindleSDKSlim::ExtendedButton& i_Button) {
  // Clearing first lets a repeated call rebuild the lists without duplicates. Inactive children
  // count too; the button's own image stays out, as m_OriginalImage already holds it.
  i_Button.m_Images.clear();
  i_Button.m_Texts.clear();
  for (Engine::Image* image : i_Button.GetGameObject().GetComponentsInChildren<Engine::Image>(true))
    if (image != i_Button.m_OriginalImage.Get()) i_Button.m_Images.emplace_back(image);
  for (Engine::Text* text : i_Button.GetGameObject().GetComponentsInChildren<Engine::Text>(true))
    i_Button.m_Texts.emplace_back(text);
}

}  // namespace Popfall
