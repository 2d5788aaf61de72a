/*
 * Wires an owner's handlers to a button and gives presses their feedback. Setup works once and is
 * then ignored until ResetState, which OnDisable calls when ResetWhenDisabled is set, so each new
 * opening can wire the button afresh. Pointer and drag events go to the toolkit's button first and
 * reach the owner only while the button is interactable. SetInteractable ties together the flag,
 * the look and the owner's callback, and the look is drawn from colours recorded while the button
 * was normal.
 */
#include "sdk/Menus/Buttons/ExtendedButton.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Menus/Buttons/ExtendedButtonModuleBehaviour.h"
#include "sdk/Menus/Sound/HapticManager.h"
#include "sdk/Menus/Sound/SoundManagerBase.h"

namespace BrindleSDKSlim {

namespace {

// Calling an empty std::function throws, so a handler that was not given is skipped here.
template <typename T>
void Raise(const T& i_Handler, Engine::PointerEventData& io_Data) {
  if (i_Handler) i_Handler(io_Data);
}

Engine::Color Multiply(const Engine::Color& i_A, const Engine::Color& i_B) {
  return Engine::Color(i_A.r * i_B.r, i_A.g * i_B.g, i_A.b * i_B.b, i_A.a * i_B.a);
}

// Records each graphic's colour while the look is normal, then tints it.
template <typename G>
void TintAll(const std::vector<Engine::Ref<G>>& i_Graphics, std::vector<Engine::Color>& io_Original,
             bool i_Record, const Engine::Color& i_Tint, const Engine::Graphic* i_Skip) {
  // Slots for newly listed graphics start as white until their colour is recorded.
  io_Original.resize(i_Graphics.size(), Engine::Color::White());
  for (std::size_t i = 0; i < i_Graphics.size(); ++i) {
    G* graphic = i_Graphics[i].Get();
    if (!graphic) continue;
    // Recording a tinted colour would darken it further each time: 0.8 under a 0.5 tint shows 0.4,
    // and recording that 0.4 would give 0.2 at the next tint and lose the 0.8.
    if (i_Record) io_Original[i] = graphic->color;
    if (graphic != i_Skip) graphic->color = Multiply(io_Original[i], i_Tint);
  }
}

}  // namespace

const MenuVariablesEditor& ExtendedButton::MenuVars() { return GameConfigBase::Current().Menus; }

// While the button is set up the arguments are dropped, so new handlers take effect only after
// ResetState.
void ExtendedButton::Setup(Action i_OnClick, PointerAction i_OnDownEvent, PointerAction i_OnUpEvent,
                           PointerAction i_OnBeginDragEvent, PointerAction i_OnDragEvent,
                           PointerAction i_OnEndDragEvent, InteractivityCallback i_OnInteractivityChanged) {
  if (m_IsSetup) return;
  MarkSetup();
  SetEvents(std::move(i_OnClick), std::move(i_OnDownEvent), std::move(i_OnUpEvent),
            std::move(i_OnBeginDragEvent), std::move(i_OnDragEvent), std::move(i_OnEndDragEvent),
            std::move(i_OnInteractivityChanged));
  // Follows the wiring, so a button that was not interactable reports the change to the callback
  // just given.
  SetInteractable(true);
}

void ExtendedButton::MarkSetup() {
  m_IsSetup = true;
  firstTimeSetup();
}

void ExtendedButton::SetEvents(Action i_OnClick, PointerAction i_OnDownEvent, PointerAction i_OnUpEvent,
                               PointerAction i_OnBeginDragEvent, PointerAction i_OnDragEvent,
                               PointerAction i_OnEndDragEvent,
                               InteractivityCallback i_OnInteractivityChanged) {
  // Without a click action m_HasClickAction is left alone, which keeps a button wired only for
  // presses or drags free of the click sound.
  if (i_OnClick) {
    onClick.Add(std::move(i_OnClick));
    m_HasClickAction = true;
  }
  OnDownEvent = std::move(i_OnDownEvent);
  OnUpEvent = std::move(i_OnUpEvent);
  OnBeginDragEvent = std::move(i_OnBeginDragEvent);
  OnDragEvent = std::move(i_OnDragEvent);
  OnEndDragEvent = std::move(i_OnEndDragEvent);
  OnInteractivityChanged = std::move(i_OnInteractivityChanged);
}

void ExtendedButton::ResetState() {
  m_IsSetup = false;
  onClick.Clear();
  m_HasClickAction = false;
  OnDownEvent = {};
  OnUpEvent = {};
  OnBeginDragEvent = {};
  OnDragEvent = {};
  OnEndDragEvent = {};
  OnInteractivityChanged = {};
  // Targets the same object as PlayPressScale, so a press animation still in flight is stopped.
  Engine::Tweens::Kill(&ScaleTarget().GetGameObject());
  // OnInteractivityChanged is already empty, so the owner does not hear of this change, and the
  // Reset reason leaves the images, texts and modules as they look now.
  SetInteractable(false, eButtonInteractivityChangeReason::Reset);
}

// Runs from Awake or from the first set-up, whichever comes first. The flag keeps a later call
// from recording a scale that a press animation has altered.
void ExtendedButton::firstTimeSetup() {
  if (m_OneTimeSetup) return;
  m_OneTimeSetup = true;
  m_OriginalScale = GetTransform().LocalScale();
  for (const auto& module : m_Modules)
    if (module) UpdateModuleData(*module);
}

void ExtendedButton::SetInteractable(bool i_Value) {
  SetInteractable(i_Value, eButtonInteractivityChangeReason::Manual);
}

// The old flag is read before the toolkit changes it, so the callback fires only on a real change.
// The look is applied again even when the value is the same, except on a reset.
void ExtendedButton::SetInteractable(bool i_Value, eButtonInteractivityChangeReason i_Reason) {
  const bool previous = Interactable();
  Button::SetInteractable(i_Value);
  if (i_Reason != eButtonInteractivityChangeReason::Reset)
    SetAssetsState(i_Value ? eButtonState::Normal : eButtonState::Disabled);
  if (previous != i_Value && OnInteractivityChanged) OnInteractivityChanged(i_Value, i_Reason);
}

// Changes only the alpha; the object stays active and the interactable flag is untouched.
void ExtendedButton::SetGraphicsVisibility(bool i_Value) {
  if (m_CanvasGroup) m_CanvasGroup->alpha = i_Value ? 1.f : 0.f;
}

void ExtendedButton::SetAssetsState(eButtonState i_ButtonState) {
  for (const auto& module : m_Modules)
    if (module) module->SetState(i_ButtonState);
  const Engine::Color tint =
      i_ButtonState == eButtonState::Disabled ? colors.disabledColor : Engine::Color::White();
  // m_CurrState still holds the previous state here and is updated last. Going from normal to
  // disabled records and then tints; going back multiplies the recorded colours by white, which
  // restores them.
  const bool record = m_CurrState == eButtonState::Normal;
  TintAll(m_Images, m_ImagesOriginalColors, record, tint, m_OriginalImage.Get());
  TintAll(m_Texts, m_TextsOriginalColors, record, tint, nullptr);
  m_CurrState = i_ButtonState;
}

void ExtendedButton::UpdateModuleData(ExtendedButtonModuleBehaviour& i_Module) { i_Module.SetData(colors); }

Engine::Transform& ExtendedButton::ScaleTarget() {
  if (m_ScalerTransform) return m_ScalerTransform->GetTransform();
  return GetTransform();
}

// Scale and haptic each need both the button's own switch and the one in the menu configuration.
// The scale answers press and release, the haptic only the press.
void ExtendedButton::DoInputFeedback(bool i_Down) {
  if (!IsInteractable()) return;
  const MenuVariablesEditor& menus = MenuVars();
  if (CanDoScaleAnim && menus.ExtendedButtonCanDoScaleAnim) PlayPressScale(i_Down);
  if (i_Down && CanDoHaptics && menus.ExtendedButtonCanDoHaptics)
    HapticManager::Haptic(HapticType, false, true);
}

void ExtendedButton::PlayPressScale(bool i_Down) {
  const MenuVariablesEditor& menus = MenuVars();
  Engine::Transform& target = ScaleTarget();
  // A press and its release animate the same scale, so the earlier tween must end before the next
  // one starts.
  Engine::Tweens::Kill(&target.GetGameObject());
  const bool punch = menus.ExtendedButtonScaleAnimType == eButtonScaleAnim::Punch;
  // A punch takes an offset from the current scale, the other type takes a final scale: a setting
  // of 0.1 gives 0.1 for a punch and 1.1 otherwise. CustomScale replaces either value as it
  // stands.
  const float amount = punch ? menus.ExtendedButtonPunchScale : 1.f + menus.ExtendedButtonPunchScale;
  const Engine::Vector3 pressScale =
      ScaleSizeType == eButtonScaleSizeType::CustomScale ? CustomScale : Engine::Vector3(amount);
  const float duration = menus.ExtendedButtonPunchScaleDuration;
  // A punch swings back by itself, so the release only sets the scale to 1, in case the kill above
  // cut the swing short.
  if (punch) {
    if (i_Down)
      Engine::Tweens::PunchScale(target, pressScale, duration, menus.ExtendedButtonPunchScaleVibrato,
                                 menus.ExtendedButtonPunchScaleElasticity)
          .SetUpdate(true);
    else
      target.SetLocalScale(Engine::Vector3(1.f));
    return;
  }
  Engine::Tweens::Scale(target, i_Down ? pressScale : Engine::Vector3(1.f), duration)
      .SetEase(i_Down ? menus.ExtendedButtonPunchScaleEaseIn : menus.ExtendedButtonPunchScaleEaseOut)
      .SetUpdate(true);
}

void ExtendedButton::Awake() { firstTimeSetup(); }

void ExtendedButton::OnEnable() {
  Button::OnEnable();
  // A button disabled in the middle of a press may have kept a partial scale, so it starts again
  // from the recorded one.
  GetTransform().SetLocalScale(m_OriginalScale);
  OnEnableImpl();
}

void ExtendedButton::OnDisable() {
  Button::OnDisable();
  // Clearing the set-up here is what lets the owner's next Setup take effect. With
  // ResetWhenDisabled off, the handlers survive being hidden and shown.
  if (ResetWhenDisabled && m_IsSetup) ResetState();
  OnDisableImpl();
}

void ExtendedButton::OnPointerDown(Engine::PointerEventData& io_Data) {
  Button::OnPointerDown(io_Data);
  if (!IsInteractable()) return;
  DoInputFeedback(true);
  Raise(OnDownEvent, io_Data);
  onDown.Raise();
}

void ExtendedButton::OnPointerUp(Engine::PointerEventData& io_Data) {
  Button::OnPointerUp(io_Data);
  if (!IsInteractable()) return;
  DoInputFeedback(false);
  Raise(OnUpEvent, io_Data);
  onUp.Raise();
}

void ExtendedButton::OnPointerClick(Engine::PointerEventData& io_Data) {
  // The click sound belongs to every control with a click action (not to the HUD's input area),
  // so it plays here rather than in each owner.
  if (m_HasClickAction && IsInteractable() && !SoundManagerBase::IsInstanceNull())
    SoundManagerBase::Instance().PlayUIClickSound();
  // Comes after the sound check, because a click handler may reset the button and so clear
  // m_HasClickAction.
  Button::OnPointerClick(io_Data);
}

void ExtendedButton::OnBeginDrag(Engine::PointerEventData& io_Data) {
  Button::OnBeginDrag(io_Data);
  if (IsInteractable()) Raise(OnBeginDragEvent, io_Data);
}

void ExtendedButton::OnDrag(Engine::PointerEventData& io_Data) {
  Button::OnDrag(io_Data);
  if (IsInteractable()) Raise(OnDragEvent, io_Data);
}

void ExtendedButton::OnEndDrag(Engine::PointerEventData& io_Data) {
  Button::OnEndDrag(io_Data);
  if (IsInteractable()) Raise(OnEndDragEvent, io_Data);
}

}  // namespace BrindleSDKSlim
