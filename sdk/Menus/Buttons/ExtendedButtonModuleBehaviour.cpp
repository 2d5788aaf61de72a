/*
 * Gives one image or text its own look for the normal and disabled states. The button passes its
 * colours through SetData and then drives SetState, which records the normal look before changing
 * it and rebuilds each look from that record. Swapping touches only the sprite, while the two
 * colour types go through Target.
 */
#include "sdk/Menus/Buttons/ExtendedButtonModuleBehaviour.h"

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace BrindleSDKSlim {

namespace {

bool SameColors(const Engine::ColorBlock& i_A, const Engine::ColorBlock& i_B) {
  return i_A.normalColor == i_B.normalColor && i_A.disabledColor == i_B.disabledColor;
}

}  // namespace

bool ExtendedButtonModuleBehaviour::SetData(const Engine::ColorBlock& i_ColorBlock) {
  // Only the normal and disabled colours are compared, since Target reads no others.
  if (!m_CopyColorStatesFromParent || SameColors(m_ColorStates, i_ColorBlock)) return false;
  m_ColorStates = i_ColorBlock;
  return true;
}

Engine::Color ExtendedButtonModuleBehaviour::Target(const Engine::Color& i_Normal,
                                                    eButtonState i_State) const {
  const bool disabled = i_State == eButtonState::Disabled;
  // ColorSet ignores the recorded colour. The multiplying type scales it, so 0.8 under a 0.5 tint
  // gives 0.4, and white gives back 0.8.
  if (m_Type == eExtendedButtonModuleType::ColorSet)
    return disabled ? m_ColorStates.disabledColor : m_ColorStates.normalColor;
  const Engine::Color tint = disabled ? m_ColorStates.disabledColor : Engine::Color::White();
  return Engine::Color(i_Normal.r * tint.r, i_Normal.g * tint.g, i_Normal.b * tint.b, i_Normal.a * tint.a);
}

void ExtendedButtonModuleBehaviour::SetState(eButtonState i_ButtonState) {
  // m_CurrState is still the previous state, so a disabled look is never recorded as the original.
  if (m_CurrState == eButtonState::Normal) {
    if (m_Image) {
      m_ImageOriginalColor = m_Image->color;
      m_ImageOriginalSprite = m_Image->sprite;
    }
    if (m_Text) m_TextOriginalColor = m_Text->color;
  }
  if (m_Type == eExtendedButtonModuleType::SpriteSwap) {
    if (m_Image)
      m_Image->sprite = i_ButtonState == eButtonState::Disabled ? m_DisabledSprite : m_ImageOriginalSprite;
  } else {
    if (m_Image) m_Image->color = Target(m_ImageOriginalColor, i_ButtonState);
    if (m_Text) m_Text->color = Target(m_TextOriginalColor, i_ButtonState);
  }
  m_CurrState = i_ButtonState;
}

}  // namespace BrindleSDKSlim
