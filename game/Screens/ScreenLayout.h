#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Math/Color.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/Screens/UiBuilder.h"
#include "sdk/Ads/Banner/SafeArea.h"

namespace Popfall::ScreenLayout {

inline const Engine::Vector2 k_Centre{0.5f, 0.5f};
inline const Engine::Vector2 k_Bottom{0.5f, 0.f};
inline const Engine::Vector2 k_Top{0.5f, 1.f};
inline const Engine::Vector2 k_TopRight{1.f, 1.f};
inline const Engine::Color k_Ink(0.22f, 0.24f, 0.36f);
inline const Engine::Color k_Dim(0.05f, 0.06f, 0.12f, 0.6f);
inline const Engine::Color k_Gold(1.f, 0.86f, 0.3f);

// A screen object with its faded "Canvas Group" inside the safe area; returns the group's object. Every screen fades
// in and out over the menu record's times.
template <typename Screen>
Engine::GameObject* AddScreen(UiBuilder& i_Ui, Engine::GameObject* i_Canvas, const char* i_Name) {
  Engine::RectTransform& screen = i_Ui.Stretch(i_Name, i_Canvas);
  auto* component = screen.GetGameObject().AddComponent<Screen>();
  component->DefaultAnimateOnOpen = true;
  component->DefaultAnimateOnClose = true;
  Engine::RectTransform& group = i_Ui.Stretch("Canvas Group", &screen.GetGameObject());
  group.GetGameObject().AddComponent<Engine::CanvasGroup>()->alpha = 0.f;
  // The screen's content keeps clear of the banner at the bottom while one is shown.
  group.GetGameObject().AddComponent<BrindleSDKSlim::SafeArea>()->m_IsBannerOffset = true;
  screen.GetGameObject().SetActive(false);
  return &group.GetGameObject();
}

// A full-screen shade that also keeps touches from the game below.
inline void AddDim(UiBuilder& i_Ui, Engine::GameObject* i_Group) {
  Engine::Image& dim = i_Ui.Picture(i_Ui.Stretch("Dim", i_Group), "", k_Dim);
  dim.raycastTarget = true;
}

}  // namespace Popfall::ScreenLayout
