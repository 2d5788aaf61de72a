/*
 * Turns pointer and touch state into drag, pinch and joystick values. InputDown and InputUp
 * bracket a press; between them FixedUpdate measures the drag and, if enabled, the joystick, while
 * Update tracks the pinch separately. Distances are taken in inches through m_ScreenData, so that
 * data must be refreshed before any input is read.
 */
#include "game/Input/InputManager.h"

#include <glm/geometric.hpp>

#include "engine/Core/Log.h"
#include "engine/Input/Input.h"
#include "engine/Input/Screen.h"
#include "game/Config/GameConfig.h"
#include "sdk/GameFlow/GameManagerBase.h"

namespace Popfall {

namespace {

// Compared with a squared length, so vectors shorter than 0.00001 count as zero.
constexpr float k_ZeroSquared = 1e-10f;

bool IsZero(Engine::Vector2 i_Value) { return glm::dot(i_Value, i_Value) < k_ZeroSquared; }

// Ended and cancelled touches are left out, so a lifted finger lowers the touch count at once.
bool IsLiveTouch(Engine::TouchPhase i_Phase) {
  return i_Phase == Engine::TouchPhase::Began || i_Phase == Engine::TouchPhase::Moved ||
         i_Phase == Engine::TouchPhase::Stationary;
}

}  // namespace

void InputManager::OnAwakeEvent() { RefreshScreenData(); }

void InputManager::OnEnableEvent() {
  using BrindleSDKSlim::GameManagerBase;
  m_Subscriptions.Add(GameManagerBase::OnScreenChanged, [this](int, int) { RefreshScreenData(); });
  m_Subscriptions.Add(GameManagerBase::OnLevelStarted, [this] { ZeroJoystick(); });
}

void InputManager::OnDisableEvent() { m_Subscriptions.Clear(); }

void InputManager::RefreshScreenData() {
  const float dpi = Engine::Screen::Dpi();
  m_ScreenData.Refresh({Engine::Screen::Width(), Engine::Screen::Height()}, dpi, dpi);
  if (LogScreenData)
    Engine::Log::Info("InputManager: screen {}x{} px, DPI {} (used {}), {}x{} in",
                      m_ScreenData.m_OriginalRes.x, m_ScreenData.m_OriginalRes.y, m_ScreenData.m_OriginalDPI,
                      m_ScreenData.FinalDPI, m_ScreenData.m_ScreenSizeInch.x,
                      m_ScreenData.m_ScreenSizeInch.y);
}

Engine::Vector2 InputManager::PointerPixels() const { return Engine::Input::MousePosition(); }

Engine::Vector2 InputManager::PointerInches() const { return m_ScreenData.ToInches(PointerPixels()); }

void InputManager::ClearDrag() {
  m_Drag = Engine::Vector2(0.f);
  m_DeltaDrag = Engine::Vector2(0.f);
  // Emptying the lists makes the next UpdateTouchZoom start afresh if fingers are down.
  m_InitialTouches.clear();
  m_LastTouches.clear();
  m_CurrentTouches.clear();
}

void InputManager::InputDown() {
  ClearDrag();
  ResetJoystick();
  m_IsInputDown = true;
  // Both start at the pointer, so the first drag and delta are measured from the press.
  m_InputDownPosNormalized = m_LastInputPosNormalized = PointerInches();
  // Raised last, so listeners see the new press state; they receive pixels, not inches.
  OnInputDown.Raise(PointerPixels());
}

void InputManager::InputUp() {
  ClearDrag();
  ResetJoystick();
  m_IsInputDown = false;
  OnInputUp.Raise();
}

void InputManager::FixedUpdate() {
  if (!m_IsInputDown) return;
  const Engine::Vector2 sensitivity = GameConfig::Instance().Input.DragSensitivity;
  const Engine::Vector2 current = PointerInches();
  m_Drag = (current - m_InputDownPosNormalized) * sensitivity;
  m_DeltaDrag = (current - m_LastInputPosNormalized) * sensitivity;
  // OnDrag repeats on each step while the pointer is away from its start, even if it rests;
  // OnDragDelta needs movement since the last step.
  if (!IsZero(m_Drag)) OnDrag.Raise(m_Drag);
  if (!IsZero(m_DeltaDrag)) OnDragDelta.Raise(m_DeltaDrag);
  m_LastInputPosNormalized = current;
  if (GameConfig::Instance().Input.IsUseJoystick) ComputeJoystick();
}

void InputManager::Update() {
  if (GameConfig::Instance().Input.CalculateMultiTouch) UpdateTouchZoom();
}

void InputManager::CollectTouches(std::vector<TouchPoint>& o_Touches) const {
  o_Touches.clear();
  const int count = Engine::Input::TouchCount();
  for (int i = 0; i < count; ++i) {
    const Engine::Touch touch = Engine::Input::GetTouch(i);
    if (IsLiveTouch(touch.phase))
      o_Touches.push_back({touch.fingerId, m_ScreenData.ToInches(touch.position)});
  }
}

void InputManager::RestartZoom() {
  m_InitialTouches = m_CurrentTouches;
  m_LastTouches = m_CurrentTouches;
  m_TouchZoom = 0.f;
  m_TouchZoomDelta = 0.f;
}

void InputManager::UpdateTouchZoom() {
  CollectTouches(m_CurrentTouches);
  // A finger added or lifted would make the distance jump, so measuring restarts from the current
  // touches.
  if (m_CurrentTouches.size() != m_InitialTouches.size()) RestartZoom();
  if (m_CurrentTouches.size() < 2) return;
  const bool sameFingers = m_CurrentTouches[0].fingerId == m_InitialTouches[0].fingerId &&
                           m_CurrentTouches[1].fingerId == m_InitialTouches[1].fingerId;
  // The count can stay the same while one finger replaces another, or their order changes.
  if (!sameFingers) {
    RestartZoom();
    return;
  }
  const auto distance = [](const std::vector<TouchPoint>& i_List) {
    return glm::distance(i_List[0].position, i_List[1].position);
  };
  const float current = distance(m_CurrentTouches);
  // Fingers that began 1 inch apart, were 1.5 apart last time and are 1.8 apart now give a zoom of
  // 0.8 and a delta of 0.3. Pinching in gives negative values.
  m_TouchZoom = current - distance(m_InitialTouches);
  m_TouchZoomDelta = current - distance(m_LastTouches);
  m_LastTouches = m_CurrentTouches;
  if (m_TouchZoomDelta != 0.f) {
    OnTouchZoom.Raise(m_TouchZoom);
    OnTouchZoomDelta.Raise(m_TouchZoomDelta);
  }
}

// The joystick position is in pixels; direction and handle are in radius units.
void InputManager::ComputeJoystick() {
  const JoystickVariables& joystick = GameConfig::Instance().Input.Joystick;
  const float dpi = m_ScreenData.FinalDPI;
  // With a radius of 0.5, a FinalDPI of 200 and the centre at 400 px (2 in), a pointer at 2.25 in
  // gives 0.5. Radius and DPI are divisors and must not be zero.
  m_JoystickDirection = (PointerInches() - m_JoystickPosition / dpi) / joystick.Radius;
  if (glm::length(m_JoystickDirection) > 1.f) {
    m_JoystickDirection = glm::normalize(m_JoystickDirection);
    // A joystick that is not static is dragged along, its centre kept exactly one radius behind
    // the pointer.
    if (!joystick.IsStatic)
      m_JoystickPosition = PointerPixels() - m_JoystickDirection * joystick.Radius * dpi;
  }
  m_JoystickHandleLocalPosition = m_JoystickDirection;
}

// Places the centre for a new press or release. With IsResetDirection it moves to the pointer, or
// just behind it along the old heading; otherwise the old direction is kept.
void InputManager::ResetJoystick() {
  if (!GameConfig::Instance().Input.IsUseJoystick) return;
  const JoystickVariables& joystick = GameConfig::Instance().Input.Joystick;
  const Engine::Vector2 pointer = PointerPixels();
  if (joystick.IsResetDirection) {
    if (IsZero(m_JoystickDirection)) {
      m_JoystickDirection = Engine::Vector2(0.f);
      m_JoystickPosition = m_JoystickHandleLocalPosition = pointer;
    } else {
      m_JoystickDirection = glm::normalize(m_JoystickDirection) * 0.05f;
      m_JoystickPosition = m_JoystickHandleLocalPosition = pointer - m_JoystickDirection;
    }
  } else {
    // The inverse of ComputeJoystick: a direction of 0.6 with radius 0.5 and 200 DPI puts the
    // centre 60 px behind the pointer, which reads as 0.6 again.
    m_JoystickPosition = pointer - m_JoystickDirection * joystick.Radius * m_ScreenData.FinalDPI;
    m_JoystickHandleLocalPosition = m_JoystickDirection;
  }
  ComputeJoystick();
}

// Clears the direction as well, so the next ResetJoystick carries no heading over from the
// previous level.
void InputManager::ZeroJoystick() {
  m_JoystickDirection = Engine::Vector2(0.f);
  m_JoystickPosition = Engine::Vector2(0.f);
  m_JoystickHandleLocalPosition = Engine::Vector2(0.f);
}

}  // namespace Popfall
