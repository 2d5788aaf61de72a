/*
 * Holds the state of the current press and shares it in two ways: static events that push changes
 * to listeners, and getters that other code can poll. InputPanel drives it by calling InputDown
 * and InputUp, and TapHandler listens to the resulting down and up events to time a press.
 * Positions exist in two units, since OnInputDown carries pixels while touch points are kept in
 * inches, with ScreenData supplying the DPI that links them.
 */
#pragma once

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/MathTypes.h"
#include "game/Input/ScreenData.h"
#include "sdk/Foundation/ExecutionOrder.h"
#include "sdk/Foundation/Singleton.h"

namespace Popfall {

// Tracks the single game pointer between InputDown and InputUp and publishes drags in inches,
// optional two-finger zoom and an optional virtual joystick.
class InputManager : public BrindleSDKSlim::Singleton<InputManager> {
 public:
  struct TouchPoint {
    int fingerId = 0;
    Engine::Vector2 position{0.f};  // inches
  };

  // Static, so a listener can subscribe without having the instance. The subscription is then the
  // listener's to drop, as TapHandler does by clearing its SubscriptionSet in OnDisable.
  static inline Engine::Event<Engine::Vector2> OnInputDown;  // pointer position in pixels
  static inline Engine::Event<> OnInputUp;
  static inline Engine::Event<Engine::Vector2> OnDragDelta;
  static inline Engine::Event<Engine::Vector2> OnDrag;
  static inline Engine::Event<float> OnTouchZoomDelta;
  static inline Engine::Event<float> OnTouchZoom;

  bool LogScreenData = false;

  int GetExecutionOrder() const override { return BrindleSDKSlim::eExecutionOrderBase::InputManager; }

  // Called by the HUD's full-screen input area when the game pointer goes down and up.
  void InputDown();
  void InputUp();

  // Returned by reference, so a caller that keeps the reference sees the new numbers after
  // RefreshScreenData, whereas the getters below hand out copies.
  const ScreenData& GetScreenData() const { return m_ScreenData; }
  bool IsInputDown() const { return m_IsInputDown; }
  Engine::Vector2 DeltaDrag() const { return m_DeltaDrag; }
  Engine::Vector2 Drag() const { return m_Drag; }
  float TouchZoom() const { return m_TouchZoom; }
  float TouchZoomDelta() const { return m_TouchZoomDelta; }
  Engine::Vector2 JoystickDirection() const { return m_JoystickDirection; }
  Engine::Vector2 JoystickPosition() const { return m_JoystickPosition; }
  Engine::Vector2 JoystickHandleLocalPosition() const { return m_JoystickHandleLocalPosition; }

  // Re-reads the screen size and DPI.
  void RefreshScreenData();

  void FixedUpdate() override;
  void Update() override;

 protected:
  void OnAwakeEvent() override;
  void OnEnableEvent() override;
  void OnDisableEvent() override;

 private:
  Engine::Vector2 PointerPixels() const;
  Engine::Vector2 PointerInches() const;
  void ClearDrag();
  void ComputeJoystick();
  void ResetJoystick();
  void ZeroJoystick();
  void UpdateTouchZoom();
  // Const, so the samples go to the caller's vector and the tracked touches can't be changed from
  // here by accident.
  void CollectTouches(std::vector<TouchPoint>& o_Touches) const;
  void RestartZoom();

  ScreenData m_ScreenData;
  bool m_IsInputDown = false;
  Engine::Vector2 m_InputDownPosNormalized{0.f};
  Engine::Vector2 m_LastInputPosNormalized{0.f};
  Engine::Vector2 m_DeltaDrag{0.f};
  Engine::Vector2 m_Drag{0.f};
  std::vector<TouchPoint> m_InitialTouches;
  std::vector<TouchPoint> m_LastTouches;
  std::vector<TouchPoint> m_CurrentTouches;
  float m_TouchZoom = 0.f;
  float m_TouchZoomDelta = 0.f;
  Engine::Vector2 m_JoystickDirection{0.f};
  Engine::Vector2 m_JoystickPosition{0.f};
  Engine::Vector2 m_JoystickHandleLocalPosition{0.f};
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
