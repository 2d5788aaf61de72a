/*
 * Draws the touch joystick at a fixed physical size on its own canvas. Build creates the outline
 * with the handle inside it and hands both to the component, which then follows the input manager
 * late in each frame. Base sizes are in canvas units and are redone only when the screen or the
 * match changes; the scale that turns them into inches is worked out on each shown frame.
 */
#include "game/Screens/JoystickUI.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Input/Screen.h"
#include "engine/Math/Mathf.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/Config/GameConfig.h"
#include "game/Input/InputManager.h"
#include "game/Screens/ScreenCanvas.h"

namespace Popfall {

namespace {

Engine::RectTransform& AddPart(Engine::Scene& i_Scene, const char* i_Name, Engine::GameObject* i_Parent,
                               const char* i_Sprite, Engine::Vector2 i_Anchor) {
  auto* rect = i_Scene.CreateGameObject(i_Name, i_Parent)->AddComponent<Engine::RectTransform>();
  rect->SetAnchors(i_Anchor, i_Anchor);
  rect->SetPivot(Engine::Vector2{0.5f});
  auto* image = rect->GetGameObject().AddComponent<Engine::Image>();
  image->sprite = i_Sprite;
  image->raycastTarget = false;  // the input panel below takes the pointer
  return *rect;
}

}  // namespace

JoystickUI& JoystickUI::Build(Engine::Scene& i_Scene) {
  Engine::CanvasScaler& scaler = BuildScreenCanvas(i_Scene, "Joystick Canvas", k_SortingOrder);
  Engine::GameObject* canvasObject = &scaler.GetGameObject();
  // The outline is placed in pixels from the bottom-left corner, like the pointer.
  Engine::RectTransform& outline =
      AddPart(i_Scene, "Outline", canvasObject, k_OutlineSprite, Engine::Vector2{0.f});
  Engine::RectTransform& handle =
      AddPart(i_Scene, "Handle", &outline.GetGameObject(), k_HandleSprite, Engine::Vector2{0.5f});
  // Hidden from the start, so nothing shows before the first touch.
  outline.GetGameObject().SetActive(false);
  auto* ui = canvasObject->AddComponent<JoystickUI>();
  ui->SetParts(&scaler, &outline, &handle);
  return *ui;
}

void JoystickUI::SetParts(Engine::CanvasScaler* i_Scaler, Engine::RectTransform* i_Outline,
                          Engine::RectTransform* i_Handle) {
  m_Scaler = i_Scaler;
  m_Outline = i_Outline;
  m_Handle = i_Handle;
}

void JoystickUI::Resize() {
  const float match = m_Scaler->matchWidthOrHeight;
  const Engine::Vector2 reference = m_Scaler->referenceResolution;
  // The outline's base size equals the reference side the scaler matches: the width at match 0,
  // the height at 1. A reference of 1000 x 2000 at 0.5 gives 1500.
  const float size = Engine::Mathf::Lerp(reference.x, reference.y, match);
  m_Outline->SetSizeDelta(Engine::Vector2{size});
  m_Handle->SetSizeDelta(
      Engine::Vector2{size * GameConfig::Instance().Input.Joystick.HandleRadiusMultiplier});
  // Remembers what the sizes were worked out for, so LateUpdate can tell when they are out of
  // date.
  m_SizedFor = Engine::Screen::Size();
  m_SizedMatch = match;
}

// Runs after the ordinary updates, so it draws the pointer state they left for this frame.
void JoystickUI::LateUpdate() {
  if (!m_Scaler || !m_Outline || !m_Handle) return;
  const InputVariablesEditor& input = GameConfig::Instance().Input;
  InputManager& manager = InputManager::Instance();
  const bool shown = input.IsUseJoystick && input.Joystick.IsShowVisuals && manager.IsInputDown();
  if (m_Outline->GetGameObject().ActiveSelf() != shown) m_Outline->GetGameObject().SetActive(shown);
  if (!shown) return;
  // Must come before the placing below, which reads the outline's size.
  if (Engine::Screen::Size() != m_SizedFor || m_Scaler->matchWidthOrHeight != m_SizedMatch) Resize();

  const float match = m_Scaler->matchWidthOrHeight;
  const Engine::Vector2 screenInches = manager.GetScreenData().ToInches(Engine::Screen::Size());
  // The diameter as a share of the matched screen side, both in inches. A radius of 0.5 on a
  // screen 2.5 inches wide, at match 0, gives 0.4, so the outline spans one inch.
  const float scale =
      2.f * input.Joystick.Radius / Engine::Mathf::Lerp(screenInches.x, screenInches.y, match);
  m_Outline->GetTransform().SetLocalScale(Engine::Vector3{scale, scale, 1.f});
  const float canvasScale = m_Scaler->ComputeScaleFactor(Engine::Screen::Size());
  // Pixels become canvas units: 600 pixels at a canvas scale of 2 is 300.
  m_Outline->SetAnchoredPosition(manager.JoystickPosition() / canvasScale);
  // A direction of length 1 puts the handle's centre on the rim. The unscaled size is right here,
  // because the handle inherits the outline's scale as its child.
  m_Handle->SetAnchoredPosition(manager.JoystickDirection() * m_Outline->SizeDelta().y * 0.5f);
}

}  // namespace Popfall
