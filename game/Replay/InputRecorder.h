#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "game/Replay/InputRecording.h"

namespace Engine {
class InputSystem;
}

namespace Popfall {

// Writes a recording while the game runs: the header at once, each event as it joins a frame
// (flushed, so a crash keeps what was played), and the end line when the run stops.
class InputRecorder {
 public:
  // Creates the file and writes i_Header's lines; false with o_Error when the file cannot be written.
  bool Open(const std::filesystem::path& i_Path, const InputRecording& i_Header, std::string& o_Error);
  // Watches i_Input's events from now on.
  void Attach(Engine::InputSystem& i_Input);
  // Stops watching and writes the end line: i_Frames frames were played.
  bool Finish(Engine::InputSystem& i_Input, long i_Frames);

 private:
  std::ofstream m_Out;
};

}  // namespace Popfall
