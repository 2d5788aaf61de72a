#pragma once

#include <cstdint>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "engine/UI/ColorBlock.h"
#include "sdk/Menus/Buttons/eButtonState.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace BrindleSDKSlim {

enum class eExtendedButtonModuleType : std::int32_t { ColorMultiply = 0, ColorSet = 1, SpriteSwap = 2 };

// A child element of an extended button with a disabled look of its own: its colours multiplied
// or replaced, or its sprite swapped.
class ExtendedButtonModuleBehaviour : public Engine::Component {
 public:
  eExtendedButtonModuleType m_Type = eExtendedButtonModuleType::ColorMultiply;
  bool m_CopyColorStatesFromParent = true;
  Engine::ColorBlock m_ColorStates;
  std::string m_DisabledSprite;  // shown by SpriteSwap while disabled
  Engine::Ref<Engine::Image> m_Image;
  Engine::Ref<Engine::Text> m_Text;

  eButtonState CurrentState() const { return m_CurrState; }

  // Takes the button's colours when it copies them; whether anything changed.
  bool SetData(const Engine::ColorBlock& i_ColorBlock);
  void SetState(eButtonState i_ButtonState);

 private:
  Engine::Color Target(const Engine::Color& i_Normal, eButtonState i_State) const;

  eButtonState m_CurrState = eButtonState::Normal;
  Engine::Color m_ImageOriginalColor = Engine::Color::White();
  std::string m_ImageOriginalSprite;
  Engine::Color m_TextOriginalColor = Engine::Color::White();
};

}  // namespace BrindleSDKSlim
