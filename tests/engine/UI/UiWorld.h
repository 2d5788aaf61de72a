#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "tests/support/InputWorld.h"

namespace Engine::Testing {

// The input world plus an EventSystem, with builders for canvases and rects placed by their
// bottom-left corner in canvas units.
class UiWorld : public InputWorld {
 public:
  UiWorld() : m_Events(m_World.AddSystem(std::make_unique<EventSystem>())) {}

  Scene& GetScene() { return m_World.GetScene(); }
  EventSystem& Events() { return m_Events; }

  Canvas* MakeCanvas(const char* i_Name, int i_SortingOrder = 0) {
    GameObject* object = GetScene().CreateGameObject(i_Name);
    object->AddComponent<RectTransform>();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = i_SortingOrder;
    return canvas;
  }

  static RectTransform* Place(GameObject& i_Object, const Rect& i_Rect) {
    auto* rect = i_Object.GetComponent<RectTransform>();
    if (!rect) rect = i_Object.AddComponent<RectTransform>();
    rect->SetAnchors(Vector2{0.f}, Vector2{0.f});
    rect->SetPivot(Vector2{0.f});
    rect->SetAnchoredPosition(i_Rect.Min());
    rect->SetSizeDelta(i_Rect.Size());
    return rect;
  }

  GameObject* MakeRect(Component& i_Parent, const char* i_Name, const Rect& i_Rect) {
    GameObject* object = GetScene().CreateGameObject(i_Name, &i_Parent.GetGameObject());
    Place(*object, i_Rect);
    return object;
  }

  Image* MakeImage(Component& i_Parent, const char* i_Name, const Rect& i_Rect) {
    return MakeRect(i_Parent, i_Name, i_Rect)->AddComponent<Image>();
  }

  Button* MakeButton(Component& i_Parent, const char* i_Name, const Rect& i_Rect) {
    Image* image = MakeImage(i_Parent, i_Name, i_Rect);
    return image->GetGameObject().AddComponent<Button>();
  }

  // Press in one frame, release in the next; returns whether the UI had the pointer at the press.
  bool Tap(Vector2 i_Position) {
    Pointer().Tap(i_Position);
    Frame();
    const bool over = m_Events.IsPointerOverGameObject(0);
    Frame();
    return over;
  }

 private:
  EventSystem& m_Events;
};

}  // namespace Engine::Testing
