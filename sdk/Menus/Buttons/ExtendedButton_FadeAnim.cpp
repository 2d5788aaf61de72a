/*
 * Delays a button's appearance with two tweens started together by Setup: one makes it
 * interactable after the delay, the other fades in its canvas group. Both are kept as members, so
 * a new set-up or a reset can end them. The base class still does the wiring, the feedback and the
 * final reset.
 */
#include "sdk/Menus/Buttons/ExtendedButton_FadeAnim.h"

#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"

namespace BrindleSDKSlim {

void ExtendedButton_FadeAnim::Setup(const TweenData& i_TweenData, Action i_OnClick,
                                    PointerAction i_OnDownEvent, PointerAction i_OnUpEvent,
                                    PointerAction i_OnBeginDragEvent, PointerAction i_OnDragEvent,
                                    PointerAction i_OnEndDragEvent,
                                    InteractivityCallback i_OnInteractivityChanged) {
  if (IsSetup()) return;
  // The base Setup is not used, because it would make the button interactable at once.
  MarkSetup();
  SetEvents(std::move(i_OnClick), std::move(i_OnDownEvent), std::move(i_OnUpEvent),
            std::move(i_OnBeginDragEvent), std::move(i_OnDragEvent), std::move(i_OnEndDragEvent),
            std::move(i_OnInteractivityChanged));
  Button::SetInteractable(false);  // the flag alone: no look change, no callback
  SetGraphicsVisibility(false);
  m_DelayTween.Kill();
  m_FadeTween.Kill();
  // The fade waits for the same delay, so the button can be clicked as soon as it begins to show:
  // with a delay of 2 and a duration of 0.5 it is clickable at 2 seconds and opaque at 2.5.
  m_DelayTween = Engine::Tweens::DelayedCall(
                     i_TweenData.Delay, [this] { OnFadeAnimDelayCallback(); }, true)
                     .SetTarget(this);
  FadeButton(true, i_TweenData);
}

void ExtendedButton_FadeAnim::OnFadeAnimDelayCallback() { SetInteractable(true); }

void ExtendedButton_FadeAnim::FadeButton(bool i_Enable, const TweenData& i_TweenData,
                                         std::function<void()> i_OnComplete) {
  m_FadeTween.Kill();
  // The tween captures this Ref, so a canvas group that is unset or destroyed is skipped.
  Engine::Ref<Engine::CanvasGroup> group = m_CanvasGroup;
  m_FadeTween = Engine::Tweens::To([group] { return group ? group->alpha : 0.f; },
                                   [group](float i_Alpha) {
                                     if (group) group->alpha = i_Alpha;
                                   },
                                   i_Enable ? 1.f : 0.f, i_TweenData.Duration)
                    .SetEase(i_TweenData.Ease)
                    .SetDelay(i_TweenData.Delay)
                    .SetUpdate(true)
                    .SetTarget(this)
                    .OnComplete([done = std::move(i_OnComplete)] {
                      if (done) done();
                    });
}

void ExtendedButton_FadeAnim::ResetState() {
  // Must precede the base reset: completing the delayed call makes the button interactable and may
  // notify the owner, and the base reset then clears the handlers and the flag.
  m_DelayTween.Kill(true);
  m_FadeTween.Kill(true);
  ExtendedButton::ResetState();
}

}  // namespace BrindleSDKSlim
