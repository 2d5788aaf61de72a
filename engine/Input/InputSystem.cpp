/*
 * Gathers input from SDL, scripted pointers and direct calls in one queue and turns it into the
 * state of a frame. Events wait in m_Queue until BeginFrame, which clears the per-frame flags,
 * lets the feed and the virtual pointers add theirs, applies the events in order and publishes the
 * touches. A pointer event that would hide a touch phase from game code is deferred to the next
 * frame, together with the later events of its finger. Finger 0 doubles as the left mouse button
 * and carries the mouse position with it.
 */
#include "engine/Input/InputSystem.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>

#include "engine/Input/Screen.h"
#include "engine/Input/internal/SdlKeys.h"

namespace Engine {

namespace {

template <typename T>
bool Contains(const std::vector<T>& i_List, T i_Value) {
  return std::find(i_List.begin(), i_List.end(), i_Value) != i_List.end();
}

// A finished touch stays in m_Fingers until the next StartFrame, so code that finds a finger must
// also test this.
bool IsLive(TouchPhase i_Phase) { return i_Phase != TouchPhase::Ended && i_Phase != TouchPhase::Canceled; }

// SDL mouse and window coordinates are top-left, y down; ours are bottom-left, y up.
Vector2 FromWindow(int i_X, int i_Y) {
  // With a screen height of 720, a y of 20 from the top becomes 700 from the bottom.
  return {static_cast<float>(i_X), static_cast<float>(Screen::Height() - i_Y)};
}

}  // namespace

InputSystem::InputSystem() {
  m_Queue.reserve(64);
  m_Deferred.reserve(16);
  m_Fingers.reserve(10);
  m_Touches.reserve(10);
}

InputSystem::~InputSystem() = default;

bool InputSystem::IsDeviceInput(const SDL_Event& i_Event) const {
  switch (i_Event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    // Window events count as device input so that a real loss of focus cannot cancel the touches
    // of a replay.
    case SDL_WINDOWEVENT:
      return true;
    default:
      return false;
  }
}

void InputSystem::HandleSdlEvent(const SDL_Event& i_Event) {
  if (m_DeviceInputIgnored && IsDeviceInput(i_Event)) return;
  switch (i_Event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouseButton(i_Event.button, i_Event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEMOTION:
      // SDL also reports touches as mouse motion; the finger events already carry them, and taking
      // both would move finger 0 twice.
      if (i_Event.motion.which == SDL_TOUCH_MOUSEID) break;
      // With the left button held this is a drag and is queued for finger 0. Otherwise no touch is
      // involved, and the position changes at once without passing through the queue or the
      // observer.
      if (i_Event.motion.state & SDL_BUTTON_LMASK)
        PointerMove(0, FromWindow(i_Event.motion.x, i_Event.motion.y));
      else
        m_MousePosition = FromWindow(i_Event.motion.x, i_Event.motion.y);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleTouch(i_Event.tfinger);
      break;
    case SDL_KEYDOWN:
      // SetKey ignores repeats of a held key anyway, but here they are kept out of the queue and
      // away from the observer too.
      if (!i_Event.key.repeat) KeyDown(KeyFromSdl(i_Event.key.keysym.sym));
      break;
    case SDL_KEYUP:
      KeyUp(KeyFromSdl(i_Event.key.keysym.sym));
      break;
    case SDL_WINDOWEVENT:
      // Releases made while another window has the focus may never arrive, so held input is let go
      // now.
      if (i_Event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
      break;
    default:
      break;
  }
}

void InputSystem::HandleMouseButton(const SDL_MouseButtonEvent& i_Event, bool i_Down) {
  if (i_Event.which == SDL_TOUCH_MOUSEID) return;  // the touch events carry it already
  const Vector2 position = FromWindow(i_Event.x, i_Event.y);
  if (i_Event.button == SDL_BUTTON_LEFT) {
    if (i_Down)
      PointerDown(0, position);
    else
      PointerUp(0, position);
    return;
  }
  const int button = i_Event.button == SDL_BUTTON_RIGHT ? 1 : (i_Event.button == SDL_BUTTON_MIDDLE ? 2 : -1);
  if (button < 0) return;
  m_Queue.push_back({i_Down ? EventKind::MouseDown : EventKind::MouseUp, button, position});
}

void InputSystem::HandleTouch(const SDL_TouchFingerEvent& i_Event) {
  // On a 1000 by 500 screen, the normalised point (0.25, 0.2) becomes (250, 400).
  const Vector2 position{i_Event.x * static_cast<float>(Screen::Width()),
                         (1.f - i_Event.y) * static_cast<float>(Screen::Height())};
  const std::int64_t sdlFinger = i_Event.fingerId;
  if (i_Event.type == SDL_FINGERDOWN) {
    PointerDown(FingerForSdl(sdlFinger, true), position);
    return;
  }
  const int finger = FingerForSdl(sdlFinger, false);
  // A motion or lift without a known press, such as one following CancelAll, is dropped.
  if (finger < 0) return;
  if (i_Event.type == SDL_FINGERMOTION) {
    PointerMove(finger, position);
  } else {
    PointerUp(finger, position);
    // The number is free again as soon as the Up is queued. If a new press takes it in the same
    // frame, Apply holds that Down back until the ended touch is gone.
    ReleaseSdlFinger(sdlFinger);
  }
}

// SDL finger ids are arbitrary; ours are the smallest free numbers, like a phone's touch list.
int InputSystem::FingerForSdl(std::int64_t i_SdlFinger, bool i_Create) {
  for (auto& [sdl, ours] : m_SdlFingers)
    if (sdl == i_SdlFinger) return ours;
  if (!i_Create) return -1;
  // If 0 and 2 are in use, the new finger gets 1.
  int free = 0;
  auto taken = [&](int i_Id) {
    return std::any_of(m_SdlFingers.begin(), m_SdlFingers.end(),
                       [&](auto& i_Pair) { return i_Pair.second == i_Id; });
  };
  while (taken(free)) ++free;
  m_SdlFingers.emplace_back(i_SdlFinger, free);
  return free;
}

void InputSystem::ReleaseSdlFinger(std::int64_t i_SdlFinger) {
  std::erase_if(m_SdlFingers, [&](auto& i_Pair) { return i_Pair.first == i_SdlFinger; });
}

void InputSystem::PointerDown(int i_FingerId, Vector2 i_Position) {
  m_Queue.push_back({EventKind::Down, i_FingerId, i_Position});
}
void InputSystem::PointerMove(int i_FingerId, Vector2 i_Position) {
  m_Queue.push_back({EventKind::Move, i_FingerId, i_Position});
}
void InputSystem::PointerUp(int i_FingerId, Vector2 i_Position) {
  m_Queue.push_back({EventKind::Up, i_FingerId, i_Position});
}
void InputSystem::PointerCancel(int i_FingerId) { m_Queue.push_back({EventKind::Cancel, i_FingerId, {}}); }

void InputSystem::KeyDown(Key i_Key) {
  if (i_Key != Key::Unknown) m_Queue.push_back({EventKind::KeyDown, static_cast<int>(i_Key), {}});
}
void InputSystem::KeyUp(Key i_Key) {
  if (i_Key != Key::Unknown) m_Queue.push_back({EventKind::KeyUp, static_cast<int>(i_Key), {}});
}

void InputSystem::Push(const InputEvent& i_Event) {
  if ((i_Event.kind == EventKind::KeyDown || i_Event.kind == EventKind::KeyUp) &&
      static_cast<Key>(i_Event.id) == Key::Unknown)
    return;
  m_Queue.push_back(i_Event);
}

VirtualPointer& InputSystem::GetVirtualPointer(int i_FingerId) {
  for (auto& pointer : m_Virtual)
    if (pointer->FingerId() == i_FingerId) return *pointer;
  // Held by unique_ptr so that references handed out earlier stay valid when the vector grows.
  m_Virtual.push_back(std::make_unique<VirtualPointer>(i_FingerId));
  return *m_Virtual.back();
}

// Queues cancels and releases for what is held in the applied state; they take effect in the next
// BeginFrame.
void InputSystem::CancelAll() {
  for (const FingerState& finger : m_Fingers)
    if (IsLive(finger.touch.phase)) PointerCancel(finger.touch.fingerId);
  // Starts at 1 because cancelling finger 0 releases the left button in EndTouch.
  for (int button = 1; button < k_MouseButtons; ++button)
    if (m_Button[static_cast<std::size_t>(button)]) m_Queue.push_back({EventKind::MouseUp, button, {}});
  for (Key key : m_KeysHeld) KeyUp(key);
  // With the ids forgotten, further motion of a finger still on the glass is ignored until it
  // presses again.
  m_SdlFingers.clear();
}

void InputSystem::BeginFrame(World& i_World) {
  StartFrame();
  const long frame = i_World.GetTime().frameCount;
  // The feed and the virtual pointers run before the queue is taken, so what they add belongs to
  // this frame.
  if (m_Feed) m_Feed(frame, *this);
  for (auto& pointer : m_Virtual) pointer->ApplyStep(*this);
  // Deferred events are not shown again, so an observer gets each event once, in the frame it
  // arrived. It must not push events itself, as that could invalidate this loop over m_Queue.
  if (m_Observer)
    for (const QueuedEvent& event : m_Queue) m_Observer(frame, event);
  // Unscaled time keeps the multi-tap interval independent of the game's time scale.
  const double now = i_World.GetTime().unscaledTime;

  // Deferred events go first; one that has to wait holds back the later events of its finger.
  m_Work.clear();
  // The swap leaves m_Deferred empty for the loop below to refill, and the two vectors trade
  // buffers instead of allocating.
  m_Work.swap(m_Deferred);
  m_Work.insert(m_Work.end(), m_Queue.begin(), m_Queue.end());
  m_Queue.clear();
  m_Blocked.clear();
  for (const QueuedEvent& event : m_Work) {
    const bool pointer = event.IsPointer();
    // Down, Up, Down of one new finger in a single queue takes three frames: the first shows Began
    // and defers the rest, the second shows Ended and defers the last Down, the third shows Began
    // again.
    if (pointer && (Contains(m_Blocked, event.id) || !Apply(event, now))) {
      if (!Contains(m_Blocked, event.id)) m_Blocked.push_back(event.id);
      m_Deferred.push_back(event);
      continue;
    }
    // Button and key events are never held back, as Apply accepts them in any state.
    if (!pointer) Apply(event, now);
  }
  PublishTouches();
}

void InputSystem::StartFrame() {
  // Touches that ended last frame have been visible for that frame and go now, which lets the same
  // finger press again.
  std::erase_if(m_Fingers, [](const FingerState& i_Finger) { return !IsLive(i_Finger.touch.phase); });
  for (FingerState& finger : m_Fingers) {
    finger.touch.phase = TouchPhase::Stationary;
    finger.touch.deltaPosition = Vector2{0.f};
    finger.lastPosition = finger.touch.position;
  }
  m_ButtonDown.fill(false);
  m_ButtonUp.fill(false);
  m_KeysDown.clear();
  m_KeysUp.clear();
}

bool InputSystem::Apply(const QueuedEvent& i_Event, double i_Now) {
  FingerState* finger = nullptr;
  switch (i_Event.kind) {
    case EventKind::Down:
      finger = FindFinger(i_Event.id);
      if (finger && !IsLive(finger->touch.phase)) return false;  // lifted this frame: next frame
      // A second Down for a finger that is already live is consumed without effect.
      if (!finger) BeginTouch(i_Event.id, i_Event.position, i_Now);
      return true;
    case EventKind::Move:
      finger = FindFinger(i_Event.id);
      if (!finger || !IsLive(finger->touch.phase)) return true;
      finger->touch.position = i_Event.position;
      // Measured from the start of the frame, not from the previous event: starting at x = 10,
      // moves to 14 and then 19 give a delta of 9.
      finger->touch.deltaPosition = i_Event.position - finger->lastPosition;
      // A touch that began this frame keeps Began even if it also moved, so the press is not
      // missed.
      if (finger->touch.phase == TouchPhase::Stationary) finger->touch.phase = TouchPhase::Moved;
      if (i_Event.id == 0) m_MousePosition = i_Event.position;
      return true;
    case EventKind::Up:
    case EventKind::Cancel:
      finger = FindFinger(i_Event.id);
      if (!finger || !IsLive(finger->touch.phase)) return true;
      if (finger->touch.phase == TouchPhase::Began) return false;  // let Began show for a frame
      // Adds the last stretch up to the lift. A Cancel carries no position, so the touch stays
      // where it was.
      if (i_Event.kind == EventKind::Up) {
        finger->touch.deltaPosition += i_Event.position - finger->touch.position;
        finger->touch.position = i_Event.position;
      }
      EndTouch(*finger, i_Event.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled, i_Now);
      return true;
    case EventKind::MouseDown:
    case EventKind::MouseUp:
      SetButton(i_Event.id, i_Event.kind == EventKind::MouseDown);
      return true;
    case EventKind::KeyDown:
    case EventKind::KeyUp:
      SetKey(static_cast<Key>(i_Event.id), i_Event.kind == EventKind::KeyDown);
      return true;
  }
  return true;
}

InputSystem::FingerState* InputSystem::FindFinger(int i_FingerId) {
  for (FingerState& finger : m_Fingers)
    if (finger.touch.fingerId == i_FingerId) return &finger;
  return nullptr;
}

void InputSystem::BeginTouch(int i_FingerId, Vector2 i_Position, double i_Now) {
  FingerState finger;
  finger.touch.fingerId = i_FingerId;
  finger.touch.position = i_Position;
  finger.touch.phase = TouchPhase::Began;
  finger.lastPosition = i_Position;
  // Time runs from the previous lift to this press. After a tap with count 1 lifted at 2.0 s, a
  // press at 2.4 s and 10 pixels away gets tapCount 2; at 2.6 s it keeps the default.
  for (const LastTap& tap : m_LastTaps) {
    if (tap.fingerId == i_FingerId && i_Now - tap.time <= k_MultiTapSeconds &&
        glm::distance(tap.position, i_Position) <= k_MultiTapPixels)
      finger.touch.tapCount = tap.count + 1;
  }
  // This may move the elements, so a pointer from FindFinger must not be used after it.
  m_Fingers.push_back(finger);
  if (i_FingerId == 0) {
    m_MousePosition = i_Position;
    SetButton(0, true);
  }
}

void InputSystem::EndTouch(FingerState& i_Finger, TouchPhase i_Phase, double i_Now) {
  i_Finger.touch.phase = i_Phase;
  if (i_Finger.touch.fingerId == 0) {
    m_MousePosition = i_Finger.touch.position;
    SetButton(0, false);
  }
  // A cancelled touch is no tap and leaves the finger's earlier record as it was.
  if (i_Phase != TouchPhase::Ended) return;
  const LastTap tap{i_Finger.touch.fingerId, i_Finger.touch.position, i_Now, i_Finger.touch.tapCount};
  // One record is kept per finger id, so the list grows only with the number of different ids.
  for (LastTap& last : m_LastTaps) {
    if (last.fingerId == tap.fingerId) {
      last = tap;
      return;
    }
  }
  m_LastTaps.push_back(tap);
}

// The down and up flags are set only on a real change and last until StartFrame. The range check
// matters because Push accepts any id.
void InputSystem::SetButton(int i_Button, bool i_Down) {
  if (i_Button < 0 || i_Button >= k_MouseButtons) return;
  const auto index = static_cast<std::size_t>(i_Button);
  if (i_Down && !m_Button[index]) m_ButtonDown[index] = true;
  if (!i_Down && m_Button[index]) m_ButtonUp[index] = true;
  m_Button[index] = i_Down;
}

void InputSystem::SetKey(Key i_Key, bool i_Down) {
  const bool held = Contains(m_KeysHeld, i_Key);
  if (i_Down && !held) {
    m_KeysHeld.push_back(i_Key);
    m_KeysDown.push_back(i_Key);
  } else if (!i_Down && held) {
    std::erase(m_KeysHeld, i_Key);
    m_KeysUp.push_back(i_Key);
  }
}

// Readers get this copy, ended touches included, and references into it hold until the next
// BeginFrame.
void InputSystem::PublishTouches() {
  m_Touches.clear();
  for (const FingerState& finger : m_Fingers) m_Touches.push_back(finger.touch);
}

const Touch* InputSystem::FindTouch(int i_FingerId) const {
  for (const Touch& touch : m_Touches)
    if (touch.fingerId == i_FingerId) return &touch;
  return nullptr;
}

bool InputSystem::GetMouseButton(int i_Button) const {
  return i_Button >= 0 && i_Button < k_MouseButtons && m_Button[static_cast<std::size_t>(i_Button)];
}
bool InputSystem::GetMouseButtonDown(int i_Button) const {
  return i_Button >= 0 && i_Button < k_MouseButtons && m_ButtonDown[static_cast<std::size_t>(i_Button)];
}
bool InputSystem::GetMouseButtonUp(int i_Button) const {
  return i_Button >= 0 && i_Button < k_MouseButtons && m_ButtonUp[static_cast<std::size_t>(i_Button)];
}

// A key pressed and released within one frame is not held here, yet both GetKeyDown and GetKeyUp
// report it.
bool InputSystem::GetKey(Key i_Key) const { return Contains(m_KeysHeld, i_Key); }
bool InputSystem::GetKeyDown(Key i_Key) const { return Contains(m_KeysDown, i_Key); }
bool InputSystem::GetKeyUp(Key i_Key) const { return Contains(m_KeysUp, i_Key); }

}  // namespace Engine
