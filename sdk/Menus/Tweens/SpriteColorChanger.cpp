/*
 * Tweens a plain number from 0 to 1 and paints the target with the gradient's colour at that
 * number, so 0.5 shows the gradient's middle. Both resetting and starting go back to the colour at
 * 0.
 */
#include "sdk/Menus/Tweens/SpriteColorChanger.h"

#include "engine/Core/GameObject.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"

namespace BrindleSDKSlim {

// Replaces both references, including any that were set before.
void SpriteColorChanger::SetReferences() {
  m_SpriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
  m_Image = GetGameObject().GetComponent<Engine::Image>();
}

void SpriteColorChanger::SetColor(const Engine::Color& i_Color) {
  // With both set, only the sprite renderer is coloured and the image keeps its colour.
  if (m_SpriteRenderer)
    m_SpriteRenderer->color = i_Color;
  else if (m_Image)
    m_Image->color = i_Color;
}

void SpriteColorChanger::ResetValues() {
  AnimatorBase::ResetValues();
  SetColor(m_Gradient.Evaluate(0.f));
}

void SpriteColorChanger::StartAnimation() {
  ResetValues();
  AnimatorBase::StartAnimation();
  if (!m_SpriteRenderer && !m_Image) return;
  Engine::Tween tween = Engine::Tweens::Float(
      0.f, 1.f, Duration, [this](float i_Time) { SetColor(m_Gradient.Evaluate(i_Time)); });
  tween.SetTarget(this)
      .SetEase(Ease)
      .SetRelative(IsRelative)
      .SetLoops(LoopCount, LoopType)
      .SetUpdate(UpdateType, UpdateFrameIndependant);
  Play(tween);
}

}  // namespace BrindleSDKSlim
