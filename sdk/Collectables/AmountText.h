#pragma once

#include <optional>
#include <string>

#include "engine/Core/Ref.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace BrindleSDKSlim {

// A sender's text showing an amount: plainly, or through the format that is the text's initial
// content (captured on first use), with "{0}" receiving the number.
class AmountText {
 public:
  void SetText(Engine::Text* i_Text);
  Engine::Text* Text() const;
  void Show(int i_Amount, bool i_UseFormat, bool i_ShortenBigNumbers);

 private:
  Engine::Ref<Engine::Text> m_Text;
  std::optional<std::string> m_TextFormat;
};

}  // namespace BrindleSDKSlim
