#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Coroutine.h"
#include "engine/Core/Event.h"

namespace Popfall {

// A health value with change events. Decreases never go below 0.
class Health : public Engine::Component {
 public:
  // change (negative), current
  Engine::Event<float, float> OnHealthChanged;
  // the extra income handed to the decrease that emptied it
  Engine::Event<int> OnHealthBelowZero;

  float CurrentValue() const { return m_CurrentValue; }
  void SetCurrentValue(float i_Value) { m_CurrentValue = i_Value; }
  void SetValue(float i_Value) { m_CurrentValue = i_Value; }
  bool IsHealthDepleted() const { return m_CurrentValue <= 0.f; }
  bool IsMarkedForTimer() const { return i_MarkedForTimer; }
  // Clears the pending delayed decrease, so a new one can be requested.
  void ResetHealth();

  void DecreaseHealth(float i_Value, int i_ExtraIncome);
  // Performs the decrease i_TimeLater game seconds from now, unless one is already pending.
  void DecreaseHealth(float i_Value, int i_ExtraIncome, float i_TimeLater);

 private:
  Engine::Coroutine DecreaseLater(float i_Value, int i_ExtraIncome, float i_TimeLater);

  float m_CurrentValue = 0.f;
  bool i_MarkedForTimer = false;
  Engine::CoroutineHandle m_Timer;
};

}  // namespace Popfall
