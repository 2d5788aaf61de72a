#pragma once

#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "sdk/Menus/Tweens/AnimatorBase.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace BrindleSDKSlim {

// Blends the colour of a text from Initial to Final: Text when set, otherwise RichText (a text
// element showing rich-text tags). With neither, nothing animates.
class TextBlinker : public AnimatorBase {
 public:
  Engine::Color Initial;
  Engine::Color Final;
  Engine::Ref<Engine::Text> Text;
  Engine::Ref<Engine::Text> RichText;

  void Awake() override;
  void ResetValues() override;
  void StartAnimation() override;

 private:
  Engine::Text* Target() const;
};

}  // namespace BrindleSDKSlim
