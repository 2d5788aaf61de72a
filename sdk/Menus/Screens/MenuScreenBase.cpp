/*
 * Runs a screen's opening and closing as alpha fades on its canvas group, with the manager
 * notified at the start and end of each. Open and Close store the animate flag, send the start
 * notification and launch a tween whose completion runs the matching End step. Both directions
 * share m_FadeTween, so each kills the running fade before starting its own, and m_IsClosing tells
 * which direction it had. SetRefs must run before the first opening, since the fades and button
 * handling work on what it collects.
 */
#include "sdk/Menus/Screens/MenuScreenBase.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Menus/Screens/IExtendedButton.h"
#include "sdk/Menus/Screens/MenuManagerBase.h"

namespace BrindleSDKSlim {

namespace {

const MenuVariablesEditor& MenuVars() { return GameConfigBase::Current().Menus; }

}  // namespace

template <typename F>
void MenuScreenBase::ForEachExtendedButton(F&& i_Action) {
  // The list holds toolkit buttons, so the interface is reached by a cast across the class
  // hierarchy; a null reference casts to null and is skipped.
  for (const Engine::Ref<Engine::Button>& button : m_AllExtendedButtons)
    if (auto* extended = dynamic_cast<IExtendedButton*>(button.Get())) i_Action(*extended);
}

template <typename F>
void MenuScreenBase::ForEachPlainButton(F&& i_Action) {
  // Walks by index because the two vectors are parallel: entry i of the flags belongs to button i,
  // so they must be filled and cleared together.
  for (std::size_t i = 0; i < m_AllPlainButtons.size(); ++i)
    if (Engine::Button* button = m_AllPlainButtons[i].Get())
      i_Action(*button, m_AllPlainButtonsInitialInteractivity[i]);
}

void MenuScreenBase::SetRefs() {
  Engine::GameObject* group = GetGameObject().FindDescendant("Canvas Group");
  m_CanvasGroup = group ? group->GetComponent<Engine::CanvasGroup>() : nullptr;
  m_AllPlainButtons.clear();
  m_AllPlainButtonsInitialInteractivity.clear();
  m_AllExtendedButtons.clear();
  for (Engine::Button* button : GetGameObject().GetComponentsInChildren<Engine::Button>(true)) {
    if (dynamic_cast<IExtendedButton*>(button)) {
      m_AllExtendedButtons.emplace_back(button);
    } else {
      m_AllPlainButtons.emplace_back(button);
      // Must be read before any close has run. Closing sets plain buttons to not interactable, and
      // a flag recorded after that would keep the button blocked on every later opening.
      m_AllPlainButtonsInitialInteractivity.push_back(button->Interactable());
    }
  }
}

void MenuScreenBase::Reset() {
  // The game reset's kill of all tweens normally stopped the fade already; one left running
  // would record the screen as open, or hide it, after the reset.
  m_FadeTween.Kill();
  m_IsClosing = false;
  GetGameObject().SetActive(!m_HideOnReset);
  // Alpha has to be restored along with the active state, because an earlier close leaves it at 0
  // and a screen kept visible would be active but transparent.
  SetAlpha(m_HideOnReset ? 0.f : 1.f);
}

void MenuScreenBase::Open() { Open(DefaultAnimateOnOpen); }

void MenuScreenBase::Open(bool i_Animate) {
  m_AnimateOnOpen = i_Animate;
  OnScreenOpenStart();
  // Undoes the block that the previous close put on the plain buttons, giving back each one's
  // recorded flag: a button that began non-interactable stays so. Extended buttons are not touched
  // here.
  ResetPlainButtonsToInitialInteractivity();
}

void MenuScreenBase::OnScreenOpenStart() {
  MenuManagerBase::Instance().OnMenu_ScreenOpenStart(*this);
  OpenAnim();
}

void MenuScreenBase::OpenAnim() {
  // Reopened while closing: the close start has reset the buttons, and an object that stays
  // active would not run its enable steps, which wire them again. Cycle it instead.
  if (m_IsClosing && m_FadeTween.IsActive()) {
    m_FadeTween.Kill();
    GetGameObject().SetActive(false);
  }
  m_IsClosing = false;
  GetGameObject().SetActive(true);
  SetAlpha(0.f);
  // Covers a second Open during an opening fade, whose tween would otherwise keep writing alpha
  // alongside the new one.
  m_FadeTween.Kill();
  m_FadeTween = FadeTo(1.f, m_AnimateOnOpen ? MenuVars().ScreenFadeInDuration : 0.f).OnComplete([this] {
    OnScreenOpenEnd();
  });
}

void MenuScreenBase::OnScreenOpenEnd() { MenuManagerBase::Instance().OnMenu_ScreenOpenEnd(*this); }

void MenuScreenBase::Close() { Close(DefaultAnimateOnClose); }

void MenuScreenBase::Close(bool i_Animate) {
  m_AnimateOnClose = i_Animate;
  OnScreenCloseStart();
}

void MenuScreenBase::OnScreenCloseStart() {
  MenuManagerBase::Instance().OnMenu_ScreenCloseStart(*this);
  ResetButtonsState();
  CloseAnim();
}

void MenuScreenBase::CloseAnim() {
  // If closing interrupts an opening, the old fade would keep pulling alpha towards 1 and then
  // report the screen as open.
  m_FadeTween.Kill();
  m_IsClosing = true;
  m_FadeTween = FadeTo(0.f, m_AnimateOnClose ? MenuVars().ScreenFadeOutDuration : 0.f).OnComplete([this] {
    OnScreenCloseEnd();
  });
}

void MenuScreenBase::OnScreenCloseEnd() {
  m_IsClosing = false;
  MenuManagerBase::Instance().OnMenu_ScreenCloseEnd(*this);
  // Deactivation waits until the fade has ended and the manager has been told, since an inactive
  // object would not show the fade.
  GetGameObject().SetActive(false);
}

// Runs when closing starts, not when it ends, so a screen that is still fading out takes no
// presses.
void MenuScreenBase::ResetButtonsState() {
  ForEachExtendedButton([](IExtendedButton& i_Button) { i_Button.ResetState(); });
  ForEachPlainButton([](Engine::Button& i_Button, bool) { i_Button.SetInteractable(false); });
}

void MenuScreenBase::ResetPlainButtonsToInitialInteractivity() {
  ForEachPlainButton([](Engine::Button& i_Button, bool i_Initial) { i_Button.SetInteractable(i_Initial); });
}

void MenuScreenBase::OpenDebug() { Open(); }

void MenuScreenBase::CloseDebug() { Close(); }

void MenuScreenBase::SetButtonsInteractivity(bool i_Value) {
  ForEachExtendedButton([i_Value](IExtendedButton& i_Button) { i_Button.SetInteractable(i_Value); });
  ForEachPlainButton([i_Value](Engine::Button& i_Button, bool) { i_Button.SetInteractable(i_Value); });
}

void MenuScreenBase::SetButtonsInteractivityOn() { SetButtonsInteractivity(true); }

void MenuScreenBase::SetButtonsInteractivityOff(bool i_TurnOnWithTimer) {
  SetButtonsInteractivity(false);
  if (!i_TurnOnWithTimer) return;
  // The delayed call enables every button, not just those whose recorded flag is true. Tying it to
  // this screen as target lets it be found and killed with the screen's other tweens.
  Engine::Tweens::DelayedCall(
      MenuVars().RV_ButtonBlockDuration, [this] { SetButtonsInteractivityOn(); }, false)
      .SetTarget(this);
}

Engine::Tween MenuScreenBase::FadeTo(float i_Alpha, float i_Duration) {
  // The lambdas hold their own reference and test it on each use, so a group that goes away
  // mid-fade is skipped. Reading the current alpha as the start means a close that interrupts an
  // opening at 0.4 fades from 0.4, without a jump to 1.
  Engine::Ref<Engine::CanvasGroup> group = m_CanvasGroup;
  return Engine::Tweens::To([group] { return group ? group->alpha : 0.f; },
                            [group](float i_Value) {
                              if (group) group->alpha = i_Value;
                            },
                            i_Alpha, i_Duration)
      .SetTarget(this);
}

void MenuScreenBase::SetAlpha(float i_Alpha) {
  if (m_CanvasGroup) m_CanvasGroup->alpha = i_Alpha;
}

}  // namespace BrindleSDKSlim
