#pragma once

#include "engine/Tween/Tween.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"
#include "sdk/Menus/Buttons/TweenData.h"

namespace BrindleSDKSlim {

// A button that appears late ("No Thanks"): hidden and not clickable from its set-up until its
// delay has passed in real time, while its canvas group fades in.
class ExtendedButton_FadeAnim : public ExtendedButton {
 public:
  void Setup(const TweenData& i_TweenData, Action i_OnClick, PointerAction i_OnDownEvent = {},
             PointerAction i_OnUpEvent = {}, PointerAction i_OnBeginDragEvent = {},
             PointerAction i_OnDragEvent = {}, PointerAction i_OnEndDragEvent = {},
             InteractivityCallback i_OnInteractivityChanged = {});
  virtual void OnFadeAnimDelayCallback();
  virtual void FadeButton(bool i_Enable, const TweenData& i_TweenData,
                          std::function<void()> i_OnComplete = {});
  // The pending enabling and the fade end at once, with their effects, before the base reset.
  void ResetState() override;

 private:
  Engine::Tween m_DelayTween;
  Engine::Tween m_FadeTween;
};

}  // namespace BrindleSDKSlim
