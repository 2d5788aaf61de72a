#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace BrindleSDKSlim {

// Base of every full-screen menu. The menu manager opens and closes a screen by the name of its
// class; opening activates the object and fades its "Canvas Group" in, closing fades it out and
// deactivates it. The manager records a screen as open only once its opening fade has completed.
class MenuScreenBase : public Engine::Component {
 public:
  bool DefaultAnimateOnOpen = false;
  bool DefaultAnimateOnClose = false;
  bool m_HideOnReset = true;

  // Finds the canvas group and the buttons and records the plain buttons' interactable flags;
  // runs once, when the screens are registered, before any opening.
  virtual void SetRefs();
  // A game reset: shown or hidden by m_HideOnReset, without fades or notifications.
  virtual void Reset();

  virtual void Open();
  virtual void Open(bool i_Animate);
  virtual void OpenAnim();
  virtual void OnScreenOpenEnd();
  virtual void Close();
  virtual void Close(bool i_Animate);
  virtual void CloseAnim();
  virtual void OnScreenCloseEnd();
  virtual void ResetButtonsState();
  virtual void ResetPlainButtonsToInitialInteractivity();
  // Developer entry points.
  virtual void OpenDebug();
  virtual void CloseDebug();

  void OnScreenOpenStart();
  void OnScreenCloseStart();
  // Blocks or unblocks every button of the screen.
  void SetButtonsInteractivity(bool i_Value);
  void SetButtonsInteractivityOn();
  // With i_TurnOnWithTimer the buttons unblock after the menu record's RV_ButtonBlockDuration of
  // game time.
  void SetButtonsInteractivityOff(bool i_TurnOnWithTimer);

 protected:
  bool m_AnimateOnOpen = false;
  bool m_AnimateOnClose = false;
  Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
  std::vector<Engine::Ref<Engine::Button>> m_AllPlainButtons;
  std::vector<bool> m_AllPlainButtonsInitialInteractivity;
  // Toolkit buttons that implement IExtendedButton.
  std::vector<Engine::Ref<Engine::Button>> m_AllExtendedButtons;
  Engine::Tween m_FadeTween;

 private:
  Engine::Tween FadeTo(float i_Alpha, float i_Duration);
  void SetAlpha(float i_Alpha);
  template <typename F>
  void ForEachExtendedButton(F&& i_Action);
  template <typename F>
  void ForEachPlainButton(F&& i_Action);

  bool m_IsClosing = false;  // the running fade, if any, is a closing one
};

}  // namespace BrindleSDKSlim
