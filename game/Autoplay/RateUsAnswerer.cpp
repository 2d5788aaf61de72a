/*
 * Answers the rate-us popup in small steps, one Update at a time: wait, tap a star, wait again,
 * tap Later. A hidden popup resets the steps, so the next opening starts from the first wait.
 */
#include "game/Autoplay/RateUsAnswerer.h"


#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputSystem.h"
#include "engine/UI/Button.h"
#include "game/Autoplay/UncoveredCentre.h"
#include "sdk/Menus/RateUs/RateUsPopUp.h"

namespace Popfall {

void RateUsAnswerer::Update() {
  if (!m_Popup) m_Popup = GetGameObject().GetScene().FindObjectOfType<BrindleSDKSlim::RateUsPopUp>();
  const double now = Engine::Time::UnscaledTimeSinceStart();
  if (!m_Popup || !m_Popup->IsShown()) {
    m_NextTapTime = -1.0;
    m_StarTapped = false;
    return;
  }
  // Set on the first update that sees the popup: shown at 10.0, the star is due at 10.8.
  if (m_NextTapTime < 0.0) m_NextTapTime = now + k_ReadSeconds;
  if (now < m_NextTapTime) return;
  const auto& stars = m_Popup->StarsButtons;
  // With fewer than four stars this step is skipped and Later is tapped directly.
  if (!m_StarTapped && k_StarIndex < static_cast<int>(stars.size())) {
    // A refused tap changes no state, so it is tried again on the next update.
    if (!TapIfOnTop(stars[k_StarIndex].Get())) return;
    m_StarTapped = true;
    m_NextTapTime = now + k_ReadSeconds;
    return;
  }
  if (TapIfOnTop(m_Popup->ButtonLater.Get())) ++m_Answers;
}

bool RateUsAnswerer::TapIfOnTop(const Engine::Button* i_Button) {
  Engine::InputSystem* input = Engine::Input::System();
  if (!input || !i_Button) return false;
  Engine::VirtualPointer& pointer = input->GetVirtualPointer();
  if (!pointer.IsIdle() || pointer.IsDown()) return false;
  const std::optional<Engine::Vector2> centre = UncoveredCentre(i_Button->GetGameObject());
  if (!centre) return false;
  pointer.Tap(*centre);
  return true;
}

}  // namespace Popfall
