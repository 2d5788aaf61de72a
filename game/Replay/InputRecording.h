#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/MathTypes.h"
#include "engine/Input/InputEvent.h"

namespace Popfall {

// A recording of a play's input: what a replay needs to start the same game (seed, screen size
// and DPI, development switches, the preferences store as it was), then every input event with the frame
// it joined, then the number of frames played. A text file, one item a line:
//
//   popfall-input-recording 1
//   game 0.1.0
//   seed 1
//   size 540x960
//   dpi 0
//   step 1/60
//   dev 0
//   store {"Coin":120,...}
//   61 down 0 270 190.5
//   62 move 0 250 190.5
//   63 up 0 250 190.5
//   90 keydown Space
//   400 end
//
// Pointer events are "down", "move", "up" (finger, x, y in logical pixels from the bottom left)
// and "cancel" (finger); other mouse buttons "mousedown" and "mouseup" (button 1 right, 2
// middle, x, y); keys "keydown" and "keyup" followed by the key's name.
struct InputRecording {
  static constexpr int k_FormatVersion = 1;
  static constexpr const char* k_Magic = "popfall-input-recording";
  static constexpr int k_StepsPerSecond = 60;

  struct Event {
    long frame = 0;
    Engine::InputEvent event;
  };

  std::string gameVersion;
  unsigned seed = 1;
  Engine::Vector2Int size{540, 960};
  float dpi = 0.f;  // of the screen recorded on (0: unknown); drags are measured in inches
  bool dev = false;
  std::string storeJson = "{}";
  std::vector<Event> events;  // in frame order
  long frames = 0;            // frames played

  // The lines before the events.
  std::string HeaderText() const;
  static std::string EventLine(long i_Frame, const Engine::InputEvent& i_Event);
  static std::string EndLine(long i_Frames);

  // Reads a whole recording; nullopt with o_Error naming the line of the first problem.
  static std::optional<InputRecording> Read(std::istream& i_In, std::string& o_Error);
  static std::optional<InputRecording> ReadFile(const std::filesystem::path& i_Path, std::string& o_Error);
};

}  // namespace Popfall
