#pragma once

#include "engine/Core/Ref.h"
#include "engine/Math/Gradient.h"
#include "sdk/Menus/Tweens/AnimatorBase.h"

namespace Engine {
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace BrindleSDKSlim {

// Runs the colour of a sprite renderer (else of an image) along a gradient; the gradient's
// colour at 0 is the initial state.
class SpriteColorChanger : public AnimatorBase {
 public:
  Engine::Ref<Engine::SpriteRenderer> m_SpriteRenderer;
  Engine::Ref<Engine::Image> m_Image;
  Engine::Gradient m_Gradient;

  void ResetValues() override;
  void StartAnimation() override;
  // Takes the sprite renderer and the image from this object's own components.
  void SetReferences();

 private:
  void SetColor(const Engine::Color& i_Color);
};

}  // namespace BrindleSDKSlim
