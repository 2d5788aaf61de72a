/*
 * Times each press between the InputManager's down and up events and raises OnTap on release if it
 * was short enough. Subscriptions last from OnEnable to OnDisable, so a disabled handler hears
 * neither event.
 */
#include "game/Input/TapHandler.h"

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Physics/Physics.h"
#include "engine/Render/Camera.h"
#include "game/Input/InputManager.h"

namespace Popfall {

namespace {

constexpr float k_PreventRayLength = 100.f;

}  // namespace

void TapHandler::OnEnable() {
  m_AllowTap = true;
  m_Subscriptions.Add(InputManager::OnInputDown, [this](Engine::Vector2) { OnPress(); });
  m_Subscriptions.Add(InputManager::OnInputUp, [this] { OnRelease(); });
}

void TapHandler::OnDisable() {
  m_Subscriptions.Clear();
  m_AllowTap = false;
}

// Press length is measured in real time, so a sped-up game does not shorten what counts as a tap.
void TapHandler::OnPress() { m_TouchStartTime = static_cast<float>(Engine::Time::UnscaledTimeSinceStart()); }

void TapHandler::OnRelease() {
  if (!m_AllowTap) return;
  const float held = static_cast<float>(Engine::Time::UnscaledTimeSinceStart()) - m_TouchStartTime;
  // A press of exactly the limit, 0.25 seconds by default, still counts as a tap.
  if (held > m_MaxTimeForTap) return;
  const Engine::Camera* camera = Engine::Camera::Main();
  // With an empty mask, the default, or without a main camera, nothing can block the tap and the
  // ray is skipped.
  if (camera && m_PreventTapMask != 0) {
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::MousePosition());
    if (Engine::Physics::Raycast(ray.origin, ray.direction, k_PreventRayLength, m_PreventTapMask, m_Hit))
      return;
  }
  OnTap.Raise();
}

}  // namespace Popfall
