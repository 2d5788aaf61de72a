/*
 * Feeds SDL events and scripted pointer steps into an input system and checks the touches, mouse
 * buttons and keys reported frame by frame. Input handed over between frames shows up in the next
 * w.Frame(), and is then read from the world's InputSystem or through the static Input facade.
 * Expected positions assume a 540 by 960 screen with y pointing up, whereas SDL's y points down.
 * The last tests cover the static Screen state and the replay of recorded events in a second
 * world.
 */
#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input/Input.h"
#include "tests/support/InputWorld.h"

namespace Engine {
namespace {

using Testing::InputWorld;

// i_Y counts down from the top of the window, as SDL does. i_Which tells a real mouse from the one
// SDL synthesises out of touches, SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 i_Type, int i_X, int i_Y, Uint32 i_Which = 0, Uint8 i_Button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = i_Type;
  event.button.which = i_Which;
  event.button.button = i_Button;
  event.button.x = i_X;
  event.button.y = i_Y;
  return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, y downwards, so the expected
// values need the screen size.
SDL_Event Finger(Uint32 i_Type, SDL_FingerID i_Id, float i_X, float i_Y) {
  SDL_Event event{};
  event.type = i_Type;
  event.tfinger.fingerId = i_Id;
  event.tfinger.x = i_X;
  event.tfinger.y = i_Y;
  return event;
}

// A non-zero i_Repeat marks a key-down sent by auto-repeat while the key is held.
SDL_Event KeyEvent(Uint32 i_Type, SDL_Keycode i_Key, Uint8 i_Repeat = 0) {
  SDL_Event event{};
  event.type = i_Type;
  event.key.keysym.sym = i_Key;
  event.key.repeat = i_Repeat;
  return event;
}

// The four steps are queued up front and each frame plays one, so a row of the table belongs to
// one step.
TEST(InputSystem, VirtualPointerStepsShowOnePhasePerFrame) {
  InputWorld w;
  w.Pointer().Press({100.f, 200.f});
  w.Pointer().MoveTo({110.f, 220.f});
  w.Pointer().Wait();
  w.Pointer().Release();

  struct Expected {
    TouchPhase phase;
    Vector2 position, delta;
    bool buttonDown, button, buttonUp;
  };
  // The second delta is (110 - 100, 220 - 200) = (10, 20); waiting and releasing keep the position
  // and give a zero delta. In the release frame the button no longer counts as held, although the
  // touch is still listed.
  const std::vector<Expected> frames{
      {TouchPhase::Began, {100.f, 200.f}, {0.f, 0.f}, true, true, false},
      {TouchPhase::Moved, {110.f, 220.f}, {10.f, 20.f}, false, true, false},
      {TouchPhase::Stationary, {110.f, 220.f}, {0.f, 0.f}, false, true, false},
      {TouchPhase::Ended, {110.f, 220.f}, {0.f, 0.f}, false, false, true},
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    w.Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    const Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_EQ(touch.phase, frames[i].phase);
    EXPECT_EQ(touch.position, frames[i].position);
    EXPECT_EQ(touch.deltaPosition, frames[i].delta);
    EXPECT_EQ(Input::GetMouseButtonDown(0), frames[i].buttonDown);
    EXPECT_EQ(Input::GetMouseButton(0), frames[i].button);
    EXPECT_EQ(Input::GetMouseButtonUp(0), frames[i].buttonUp);
    EXPECT_EQ(Input::MousePosition(), frames[i].position);
  }
  // An ended touch is listed for one frame, then dropped.
  w.Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_TRUE(w.Pointer().IsIdle());
}

TEST(InputSystem, DragInterpolatesAndEndsAtTarget) {
  InputWorld w;
  // Three steps over (30, 60) move by (10, 20) each. With the press before and the release after
  // them that takes five frames, and the release stays at the target.
  w.Pointer().Drag({0.f, 0.f}, {30.f, 60.f}, 3);
  std::vector<TouchPhase> phases;
  std::vector<Vector2> positions;
  for (int i = 0; i < 5; ++i) {
    w.Frame();
    ASSERT_EQ(w.Input().TouchCount(), 1);
    phases.push_back(w.Input().GetTouch(0).phase);
    positions.push_back(w.Input().GetTouch(0).position);
  }
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                             TouchPhase::Moved, TouchPhase::Ended}));
  EXPECT_EQ(positions,
            (std::vector<Vector2>{{0.f, 0.f}, {10.f, 20.f}, {20.f, 40.f}, {30.f, 60.f}, {30.f, 60.f}}));
}

TEST(InputSystem, MouseIsFingerZeroWithYFlippedAndAQuickClickStillBegins) {
  InputWorld w;
  // Press and release both arrive before the first frame. The release has to wait for the second
  // frame, or the click would never be seen as Began.
  w.Input().HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  w.Input().HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, 10, 20));
  // Synthesised from touch: the touch events carry these already.
  w.Input().HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_TOUCH_MOUSEID));
  w.Frame();
  ASSERT_EQ(w.Input().TouchCount(), 1);
  EXPECT_EQ(w.Input().GetTouch(0).phase, TouchPhase::Began);
  // SDL's y of 20 from the top becomes 960 - 20 = 940.
  EXPECT_EQ(w.Input().GetTouch(0).position, Vector2(10.f, 940.f));
  EXPECT_TRUE(w.Input().GetMouseButtonDown(0));
  w.Frame();
  ASSERT_EQ(w.Input().TouchCount(), 1);
  EXPECT_EQ(w.Input().GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(w.Input().GetMouseButtonUp(0));
  w.Frame();
  EXPECT_EQ(w.Input().TouchCount(), 0);

  w.Input().HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT));
  w.Frame();
  EXPECT_TRUE(w.Input().GetMouseButtonDown(1));
  EXPECT_EQ(w.Input().TouchCount(), 0);  // only the left button is a pointer
}

TEST(InputSystem, TouchUsesScreenSizeAndSmallestFreeFingerIds) {
  InputWorld w;
  // SDL's own ids, 1001 and 1002, are replaced by 0 and 1 in order of arrival.
  w.Input().HandleSdlEvent(Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f));
  w.Input().HandleSdlEvent(Finger(SDL_FINGERDOWN, 1002, 0.f, 1.f));
  w.Frame();
  ASSERT_EQ(w.Input().TouchCount(), 2);
  EXPECT_EQ(w.Input().GetTouch(0).fingerId, 0);
  // x is 0.5 * 540 = 270 and y is (1 - 0.25) * 960 = 720. The second finger's y of 1 is the bottom
  // edge, so it comes out as 0.
  EXPECT_EQ(w.Input().GetTouch(0).position, Vector2(270.f, 720.f));
  EXPECT_EQ(w.Input().GetTouch(1).fingerId, 1);
  EXPECT_EQ(w.Input().GetTouch(1).position, Vector2(0.f, 0.f));

  w.Input().HandleSdlEvent(Finger(SDL_FINGERUP, 1001, 0.5f, 0.25f));
  w.Input().HandleSdlEvent(Finger(SDL_FINGERMOTION, 1002, 0.1f, 1.f));
  w.Frame();
  // Looked up by finger id rather than by index, so these checks do not depend on the order of the
  // list.
  EXPECT_EQ(w.Input().FindTouch(0)->phase, TouchPhase::Ended);
  EXPECT_EQ(w.Input().FindTouch(1)->phase, TouchPhase::Moved);
  // x went from 0 to 0.1 * 540 = 54, and y stayed at the bottom edge.
  EXPECT_EQ(w.Input().FindTouch(1)->deltaPosition, Vector2(54.f, 0.f));

  // The touch of 1001 was reported as Ended in the frame before, so the new finger gets id 0 while
  // 1002 keeps id 1.
  w.Input().HandleSdlEvent(Finger(SDL_FINGERDOWN, 1003, 0.5f, 0.5f));
  w.Frame();
  ASSERT_EQ(w.Input().TouchCount(), 2);
  EXPECT_EQ(w.Input().FindTouch(0)->phase, TouchPhase::Began);  // id 0 is free again
  EXPECT_EQ(w.Input().FindTouch(1)->phase, TouchPhase::Stationary);
}

TEST(InputSystem, KeysAreDownHeldAndUpOnceAndIgnoreRepeats) {
  InputWorld w;
  w.Input().HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_d));
  w.Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::D));
  EXPECT_TRUE(Input::GetKey(Key::D));
  EXPECT_FALSE(Input::GetKey(Key::F));
  // The repeat must not look like a second press: GetKeyDown stays false while GetKey still
  // reports the key as held.
  w.Input().HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_d, 1));
  w.Frame();
  EXPECT_FALSE(Input::GetKeyDown(Key::D));
  EXPECT_TRUE(Input::GetKey(Key::D));
  w.Input().HandleSdlEvent(KeyEvent(SDL_KEYUP, SDLK_d));
  w.Frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::D));
  EXPECT_FALSE(Input::GetKey(Key::D));
  w.Frame();
  EXPECT_FALSE(Input::GetKeyUp(Key::D));
}

TEST(InputSystem, QuickTapsAtOnePlaceCountUp) {
  InputWorld w;
  // A tap takes two frames. The count is read in the first, and the second lets the finger lift so
  // that the next tap starts from an idle pointer.
  auto tapAndRead = [&](Vector2 i_Position) {
    w.Pointer().Tap(i_Position);
    w.Frame();
    const int count = w.Input().GetTouch(0).tapCount;
    w.Frame();
    return count;
  };
  EXPECT_EQ(tapAndRead({50.f, 50.f}), 1);
  // 5 units from the previous tap still continues the count; the next tap is 245 units away and
  // starts again at 1.
  EXPECT_EQ(tapAndRead({55.f, 50.f}), 2);
  EXPECT_EQ(tapAndRead({300.f, 50.f}), 1);  // too far away
  w.Wait(1.0);
  EXPECT_EQ(tapAndRead({300.f, 50.f}), 1);  // too late
}

TEST(InputSystem, CancelAllEndsTouchesAsCanceled) {
  InputWorld w;
  w.Pointer().Press({10.f, 10.f});
  // Two frames take the touch past Began, so the cancel hits a finger that is already being held.
  w.Frame(2);
  w.Input().CancelAll();
  w.Frame();
  ASSERT_EQ(w.Input().TouchCount(), 1);
  EXPECT_EQ(w.Input().GetTouch(0).phase, TouchPhase::Canceled);
  // Cancelling releases the left button too, so code that watches only the mouse does not see it
  // stuck down.
  EXPECT_TRUE(w.Input().GetMouseButtonUp(0));
}

TEST(Screen, SafeAreaDefaultsToFullScreenAndChangesAreAnnounced) {
  int changes = 0;
  // Screen is static and outlives the test, while the callback refers to the local counter. It has
  // to be removed before the function returns.
  const Subscription sub = Screen::Changed().Add([&] { ++changes; });
  Screen::Set(1080, 1920, 0.f);
  Screen::Set(1080, 1920, 0.f);
  EXPECT_EQ(Screen::SafeArea(), Rect(0.f, 0.f, 1080.f, 1920.f));
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
  Screen::SetSafeArea(Rect(0.f, 40.f, 1080.f, 1800.f));
  EXPECT_EQ(Screen::SafeArea(), Rect(0.f, 40.f, 1080.f, 1800.f));
  Screen::Set(1920, 1080, 401.f);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);
  EXPECT_EQ(Screen::Dpi(), 401.f);
  // The first Set, SetSafeArea and the last Set count one each. This relies on the screen not
  // already being 1080 by 1920 at 0 dpi when the test starts.
  EXPECT_EQ(changes, 3);  // the repeated Set changed nothing
  Screen::Changed().Remove(sub);
  // Leaves the static screen at the 540 by 960 that the positions in the touch tests are worked
  // out from.
  Screen::Set(540, 960);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// What a recorder sees is what a replay needs: the events of each frame, the devices' and the
// scripted fingers' alike, with the frame's number; fed back in those frames, with the devices
// ignored, they give the same touches.
TEST(InputSystem, ObservedEventsFedBackGiveTheSameTouches) {
  // One observed event with the number of the frame it was reported for, which decides when the
  // replay pushes it.
  struct Seen {
    long frame;
    InputEvent event;
  };
  std::vector<Seen> seen;
  std::vector<std::vector<Touch>> recordedTouches;
  {
    // The block destroys the recording world before the replay world is made, so the static Input
    // calls further down are answered by the replay.
    InputWorld w;
    w.Input().SetEventObserver([&](long i_Frame, const InputEvent& i_Event) { seen.push_back({i_Frame, i_Event}); });
    w.Input().HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    w.Input().HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_c));
    w.Pointer(1).Drag({100.f, 100.f}, {130.f, 100.f}, 3);
    // The drag fills five frames: press, three moves, release. The sixth records that its touch is
    // gone, and the mouse button goes up on the way, before the third frame.
    for (int i = 0; i < 6; ++i) {
      if (i == 2) w.Input().HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, 15, 25));
      w.Frame();
      recordedTouches.push_back(w.Input().Touches());
    }
  }
  // An ASSERT, because the next lines index into the list and would read past its end if too
  // little had been recorded.
  ASSERT_GE(seen.size(), 7u);
  EXPECT_EQ(seen.front().event.kind, InputEventKind::Down);
  EXPECT_EQ(seen[1].event.kind, InputEventKind::KeyDown);

  InputWorld replay;
  // Index of the next event to feed. The feed lambda moves it on, so each event is pushed once and
  // in recorded order.
  std::size_t next = 0;
  replay.Input().SetDeviceInputIgnored(true);
  replay.Input().SetEventFeed([&](long i_Frame, InputSystem& i_Input) {
    while (next < seen.size() && seen[next].frame <= i_Frame) i_Input.Push(seen[next++].event);
  });
  for (std::size_t i = 0; i < recordedTouches.size(); ++i) {
    SCOPED_TRACE(i);
    // Sent before each frame: if it got through, the mouse touch would show up at (300, 300) and
    // the comparison below would fail.
    replay.Input().HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 300, 300));  // a device, ignored
    replay.Frame();
    EXPECT_EQ(Input::GetKeyDown(Key::C), i == 0);
    const std::vector<Touch>& touches = replay.Input().Touches();
    ASSERT_EQ(touches.size(), recordedTouches[i].size());
    for (std::size_t t = 0; t < touches.size(); ++t) {
      EXPECT_EQ(touches[t].fingerId, recordedTouches[i][t].fingerId);
      EXPECT_EQ(touches[t].phase, recordedTouches[i][t].phase);
      EXPECT_EQ(touches[t].position, recordedTouches[i][t].position);
    }
  }
  // Proves that the feed used up the whole recording, which matching touches alone would not show.
  EXPECT_EQ(next, seen.size());
}

}  // namespace
}  // namespace Engine
