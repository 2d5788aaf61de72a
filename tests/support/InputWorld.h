/*
 * Lets tests script pointer input against a World whose time stands still until Frame or Wait is
 * called.
 */
#pragma once

#include <memory>

#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Input/InputSystem.h"
#include "engine/Input/Screen.h"

namespace Engine::Testing {

// A world on a manual clock with an InputSystem, advanced one 1/60 s frame at a time.
class InputWorld {
 public:
  InputWorld() : InputWorld(std::make_unique<ManualClock>()) {}

  World& GetWorld() { return m_World; }
  InputSystem& Input() { return m_Input; }
  VirtualPointer& Pointer(int i_Finger = 0) { return m_Input.GetVirtualPointer(i_Finger); }

  void Frame(int i_Count = 1) {
    for (int i = 0; i < i_Count; ++i) {
      m_Clock->Advance(1.0 / 60.0);
      m_World.RunFrame();
    }
  }
  // Rounds to the nearest whole frame: 0.03 s is 1.8 frames and runs 2.
  void Wait(double i_Seconds) { Frame(static_cast<int>(i_Seconds * 60.0 + 0.5)); }

 protected:
  // The raw clock pointer is taken before ownership moves into the world, and the comma expression
  // sets the screen size before the world exists. Both rely on the members' declaration order.
  explicit InputWorld(std::unique_ptr<ManualClock> i_Clock)
      : m_Clock(i_Clock.get()),
        m_World((Screen::Set(540, 960), std::move(i_Clock))),
        m_Input(m_World.AddSystem(std::make_unique<InputSystem>())) {}

  ManualClock* m_Clock;
  World m_World;
  InputSystem& m_Input;
};

}  // namespace Engine::Testing
