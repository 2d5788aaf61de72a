#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Core/World.h"
#include "engine/Input/InputEvent.h"
#include "engine/Input/Key.h"
#include "engine/Input/Touch.h"
#include "engine/Input/VirtualPointer.h"

union SDL_Event;
struct SDL_MouseButtonEvent;
struct SDL_TouchFingerEvent;

namespace Engine {

// Turns SDL events and scripted pointers into this frame's touches, mouse buttons and keys.
// The platform layer forwards every SDL event to HandleSdlEvent; BeginFrame then applies the
// queued events in order. Game code reads the result through the Input facade.
class InputSystem final : public WorldSystem {
 public:
  static constexpr int k_MouseButtons = 3;  // 0 left, 1 right, 2 middle

  InputSystem();
  ~InputSystem() override;

  // Mouse events act as finger 0 (unless SDL synthesised them from touch); touch events use
  // normalised coordinates times the logical screen size (Screen).
  void HandleSdlEvent(const SDL_Event& i_Event);

  // Pointer input from any source; positions in logical pixels, (0,0) bottom-left, y up.
  void PointerDown(int i_FingerId, Vector2 i_Position);
  void PointerMove(int i_FingerId, Vector2 i_Position);
  void PointerUp(int i_FingerId, Vector2 i_Position);
  void PointerCancel(int i_FingerId);
  // Key input from any source (HandleSdlEvent maps SDL's keys onto these); Key::Unknown is ignored.
  void KeyDown(Key i_Key);
  void KeyUp(Key i_Key);

  // Any event, queued for the next frame like the others.
  void Push(const InputEvent& i_Event);

  // Sees every event as it joins a frame (after the scripted fingers' steps), with the frame's
  // number: what a recorder writes down.
  using EventObserver = std::function<void(long i_Frame, const InputEvent&)>;
  void SetEventObserver(EventObserver i_Observer) { m_Observer = std::move(i_Observer); }
  // Called as each frame's input begins, before the scripted fingers: a replay pushes the frame's
  // events here.
  using EventFeed = std::function<void(long i_Frame, InputSystem&)>;
  void SetEventFeed(EventFeed i_Feed) { m_Feed = std::move(i_Feed); }
  // While set, HandleSdlEvent drops the devices' pointer, key and focus events (a replay owns the input).
  void SetDeviceInputIgnored(bool i_Ignored) { m_DeviceInputIgnored = i_Ignored; }

  // A scripted finger whose next step joins each frame's events; created on first use.
  VirtualPointer& GetVirtualPointer(int i_FingerId = 0);

  void BeginFrame(World& i_World) override;
  // Everything up or released, e.g. when the application loses focus.
  void CancelAll();

  int TouchCount() const { return static_cast<int>(m_Touches.size()); }
  const Touch& GetTouch(int i_Index) const { return m_Touches.at(static_cast<std::size_t>(i_Index)); }
  const std::vector<Touch>& Touches() const { return m_Touches; }
  // The touch of a finger this frame, or null.
  const Touch* FindTouch(int i_FingerId) const;

  Vector2 MousePosition() const { return m_MousePosition; }
  bool GetMouseButton(int i_Button) const;
  bool GetMouseButtonDown(int i_Button) const;
  bool GetMouseButtonUp(int i_Button) const;

  bool GetKey(Key i_Key) const;
  bool GetKeyDown(Key i_Key) const;
  bool GetKeyUp(Key i_Key) const;

  // Taps closer than these in time (unscaled seconds) and distance (pixels) count up tapCount.
  static constexpr double k_MultiTapSeconds = 0.5;
  static constexpr float k_MultiTapPixels = 40.f;

 private:
  using EventKind = InputEventKind;
  using QueuedEvent = InputEvent;
  struct FingerState {
    Touch touch;
    Vector2 lastPosition{0.f};
  };
  struct LastTap {
    int fingerId;
    Vector2 position;
    double time;
    int count;
  };

  void HandleMouseButton(const SDL_MouseButtonEvent& i_Event, bool i_Down);
  void HandleTouch(const SDL_TouchFingerEvent& i_Event);
  int FingerForSdl(std::int64_t i_SdlFinger, bool i_Create);
  void ReleaseSdlFinger(std::int64_t i_SdlFinger);

  void StartFrame();
  // False when the event must wait for the next frame (a release of a touch begun this frame).
  bool Apply(const QueuedEvent& i_Event, double i_Now);
  FingerState* FindFinger(int i_FingerId);
  void BeginTouch(int i_FingerId, Vector2 i_Position, double i_Now);
  void EndTouch(FingerState& i_Finger, TouchPhase i_Phase, double i_Now);
  void SetButton(int i_Button, bool i_Down);
  void SetKey(Key i_Key, bool i_Down);
  void PublishTouches();

  bool IsDeviceInput(const SDL_Event& i_Event) const;

  EventObserver m_Observer;
  EventFeed m_Feed;
  bool m_DeviceInputIgnored = false;
  std::vector<QueuedEvent> m_Queue;
  std::vector<QueuedEvent> m_Deferred;
  std::vector<QueuedEvent> m_Work;
  std::vector<int> m_Blocked;          // fingers whose events wait for the next frame
  std::vector<FingerState> m_Fingers;  // in order of their press
  std::vector<Touch> m_Touches;
  std::vector<LastTap> m_LastTaps;
  std::vector<std::unique_ptr<VirtualPointer>> m_Virtual;
  std::vector<std::pair<std::int64_t, int>> m_SdlFingers;  // SDL finger id -> our finger id

  Vector2 m_MousePosition{0.f};
  std::array<bool, k_MouseButtons> m_Button{};
  std::array<bool, k_MouseButtons> m_ButtonDown{};
  std::array<bool, k_MouseButtons> m_ButtonUp{};
  std::vector<Key> m_KeysHeld;
  std::vector<Key> m_KeysDown;
  std::vector<Key> m_KeysUp;
};

}  // namespace Engine
