/*
 * Turns pointer callbacks into button events and a tint on a graphic. The callbacks only record
 * whether the pointer is down or inside and raise the matching event; Update derives the state
 * from those flags each frame and starts a fade when the wanted colour changes. Enabling and
 * disabling skip the fade and set the tint at once.
 */
#include "engine/UI/Button.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/UI/CanvasGroup.h"

namespace Engine {

// CanvasGroup::StateAt walks up to the root on each call, so the cost grows with the depth of the
// hierarchy.
bool Button::IsInteractable() const {
  return m_Interactable && IsActiveAndEnabled() && CanvasGroup::StateAt(GetGameObject()).interactable;
}

// The order is the priority: a disabled button held down is Disabled, and a held one under the
// pointer is Pressed. Selected is not returned from here.
Button::State Button::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (m_PointerDown) return State::Pressed;
  if (m_PointerInside) return State::Highlighted;
  return State::Normal;
}

Color Button::StateColor(State i_State) const {
  Color tint = colors.normalColor;
  switch (i_State) {
    case State::Normal:
      tint = colors.normalColor;
      break;
    case State::Highlighted:
      tint = colors.highlightedColor;
      break;
    case State::Pressed:
      tint = colors.pressedColor;
      break;
    case State::Selected:
      tint = colors.selectedColor;
      break;
    case State::Disabled:
      tint = colors.disabledColor;
      break;
  }
  return tint * colors.colorMultiplier;
}

Graphic* Button::Target() const {
  if (Graphic* graphic = targetGraphic.Get()) return graphic;
  return GetGameObject().GetComponent<Graphic>();
}

// Both ends of the fade are equal and the elapsed time is already full, so the next Update has
// nothing to animate unless the state changes.
void Button::ApplyStateInstantly() {
  m_FadeTo = m_FadeFrom = transition == Transition::ColorTint ? StateColor(CurrentState()) : Color::White();
  m_FadeElapsed = colors.fadeDuration;
  if (Graphic* graphic = Target()) graphic->SetTintColor(m_FadeTo);
}

void Button::OnEnable() { ApplyStateInstantly(); }

void Button::OnDisable() {
  // A disabled component gets no pointer callbacks from the event system, so a release or exit
  // that happens meanwhile would be missed and leave these flags stuck.
  m_PointerDown = false;
  m_PointerInside = false;
  m_FadeTo = m_FadeFrom = Color::White();
  if (Graphic* graphic = Target()) graphic->SetTintColor(Color::White());
}

void Button::Update() {
  Graphic* graphic = Target();
  if (!graphic || transition != Transition::ColorTint) return;
  const Color wanted = StateColor(CurrentState());
  if (!(wanted == m_FadeTo)) {
    // Starting from the tint now shown, not from the old state's colour, keeps an interrupted fade
    // from jumping.
    m_FadeFrom = graphic->TintColor();
    m_FadeTo = wanted;
    m_FadeElapsed = 0.f;
  }
  if (graphic->TintColor() == m_FadeTo) return;
  m_FadeElapsed += Time::UnscaledDeltaTime();
  // With a fade of 0.1 seconds, 0.025 elapsed gives 0.25. A duration of 0 goes straight to 1 and
  // avoids the division.
  const float t = colors.fadeDuration > 0.f ? m_FadeElapsed / colors.fadeDuration : 1.f;
  graphic->SetTintColor(Color::Lerp(m_FadeFrom, m_FadeTo, t));
}

void Button::OnPointerDown(PointerEventData& io_Data) {
  // Recorded even when not interactable, so a button enabled for interaction while held shows
  // Pressed straight away.
  m_PointerDown = true;
  if (IsInteractable()) onPointerDown.Raise(io_Data);
}

void Button::OnPointerUp(PointerEventData& io_Data) {
  m_PointerDown = false;
  if (IsInteractable()) onPointerUp.Raise(io_Data);
}

void Button::OnPointerClick(PointerEventData& /*io_Data*/) {
  if (IsInteractable()) onClick.Raise();
}

void Button::OnPointerEnter(PointerEventData& io_Data) {
  m_PointerInside = true;
  if (IsInteractable()) onPointerEnter.Raise(io_Data);
}

void Button::OnPointerExit(PointerEventData& io_Data) {
  m_PointerInside = false;
  if (IsInteractable()) onPointerExit.Raise(io_Data);
}

void Button::OnBeginDrag(PointerEventData& io_Data) {
  if (IsInteractable()) onBeginDrag.Raise(io_Data);
}
void Button::OnDrag(PointerEventData& io_Data) {
  if (IsInteractable()) onDrag.Raise(io_Data);
}
void Button::OnEndDrag(PointerEventData& io_Data) {
  if (IsInteractable()) onEndDrag.Raise(io_Data);
}

}  // namespace Engine
