/*
 * Keeps a health value, raises events as it drops, and can hold back one decrease for a while. The
 * delayed form ends in the immediate one, so both raise the same events.
 */
#include "game/Gameplay/Targets/Health.h"

#include <algorithm>

namespace Popfall {

// Leaves the health value alone; callers set that separately.
void Health::ResetHealth() {
  i_MarkedForTimer = false;
  // A decrease still waiting would otherwise land on the reset object.
  StopCoroutine(m_Timer);
}

void Health::DecreaseHealth(float i_Value, int i_ExtraIncome) {
  m_CurrentValue = std::max(0.f, m_CurrentValue - i_Value);
  // Reports the change asked for, not the part that fitted: a hit of 10000 on health 1 raises
  // -10000 and 0.
  OnHealthChanged.Raise(-i_Value, m_CurrentValue);
  // A further hit at 0 raises this again, so listeners must cope with repeats.
  if (m_CurrentValue <= 0.f) OnHealthBelowZero.Raise(i_ExtraIncome);
}

void Health::DecreaseHealth(float i_Value, int i_ExtraIncome, float i_TimeLater) {
  // The mark stays set after the decrease has landed; ResetHealth is what clears it.
  if (i_MarkedForTimer) return;
  i_MarkedForTimer = true;
  m_Timer = StartCoroutine(DecreaseLater(i_Value, i_ExtraIncome, i_TimeLater));
}

Engine::Coroutine Health::DecreaseLater(float i_Value, int i_ExtraIncome, float i_TimeLater) {
  co_await Engine::WaitForSeconds{i_TimeLater};
  DecreaseHealth(i_Value, i_ExtraIncome);
}

}  // namespace Popfall
