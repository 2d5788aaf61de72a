#pragma once

#include <cstddef>

#include "game/Replay/InputRecording.h"

namespace Engine {
class InputSystem;
}

namespace Popfall {

// Plays a recording's events back into an InputSystem, each in the frame it was recorded in,
// while the devices' own input is ignored.
class InputReplayer {
 public:
  explicit InputReplayer(InputRecording i_Recording) : m_Recording(std::move(i_Recording)) {}

  const InputRecording& Recording() const { return m_Recording; }
  void Attach(Engine::InputSystem& i_Input);
  // Hands the input back to the devices.
  void Detach(Engine::InputSystem& i_Input);
  // True once i_Frame, the number of frames run, reaches the recording's length.
  bool IsFinished(long i_Frame) const { return i_Frame >= m_Recording.frames; }

 private:
  void Feed(long i_Frame, Engine::InputSystem& i_Input);

  InputRecording m_Recording;
  std::size_t m_Next = 0;
};

}  // namespace Popfall
