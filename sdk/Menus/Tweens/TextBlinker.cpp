/*
 * Tweens a text's colour towards Final, starting from the colour it has at that moment, which is
 * Initial after a reset.
 */
#include "sdk/Menus/Tweens/TextBlinker.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Text.h"

namespace BrindleSDKSlim {

Engine::Text* TextBlinker::Target() const { return Text ? Text.Get() : RichText.Get(); }

void TextBlinker::Awake() {
  AnimatorBase::Awake();
  ResetValues();  // the text shows Initial from the start
}

void TextBlinker::ResetValues() {
  AnimatorBase::ResetValues();
  if (Engine::Text* text = Target()) text->color = Initial;
}

void TextBlinker::StartAnimation() {
  AnimatorBase::StartAnimation();
  // The tween keeps this pointer, so reassigning Text or RichText during a run does not redirect
  // it.
  Engine::Text* text = Target();
  if (!text) return;
  Engine::Tween tween =
      Engine::Tweens::To([text] { return text->color; },
                         [text](Engine::Color i_Color) { text->color = i_Color; }, Final, Duration);
  tween.SetTarget(text).SetEase(Ease).SetLoops(LoopCount, LoopType);
  Play(tween);
}

}  // namespace BrindleSDKSlim
