/*
 * Writes an amount into a text, either as bare digits or through a captured format: "x{0}" with 50
 * gives "x50".
 */
#include "sdk/Collectables/AmountText.h"

#include "engine/UI/Text.h"
#include "sdk/Foundation/BigNumberText.h"

namespace BrindleSDKSlim {

void AmountText::SetText(Engine::Text* i_Text) { m_Text = i_Text; }

Engine::Text* AmountText::Text() const { return m_Text.Get(); }

void AmountText::Show(int i_Amount, bool i_UseFormat, bool i_ShortenBigNumbers) {
  if (!m_Text) return;
  if (!i_UseFormat) {
    m_Text->SetText(std::to_string(i_Amount));
    return;
  }
  // Captured before the first formatted write, which would overwrite the placeholder.
  if (!m_TextFormat) m_TextFormat = m_Text->GetText();
  m_Text->SetText(FormatNumberInto(*m_TextFormat, i_Amount, i_ShortenBigNumbers));
}

}  // namespace BrindleSDKSlim
