/*
 * Streams a recording to disk in file order: Open writes the header, the observer set by Attach
 * adds event lines, and Finish closes it.
 */
#include "game/Replay/InputRecorder.h"

#include <fmt/format.h>

#include "engine/Input/InputSystem.h"

namespace Popfall {

bool InputRecorder::Open(const std::filesystem::path& i_Path, const InputRecording& i_Header,
                         std::string& o_Error) {
  m_Out.open(i_Path, std::ios::binary | std::ios::trunc);
  m_Out << i_Header.HeaderText() << std::flush;
  if (m_Out) return true;
  o_Error = fmt::format("{}: the recording cannot be written", i_Path.string());
  return false;
}

void InputRecorder::Attach(Engine::InputSystem& i_Input) {
  // The observer keeps this recorder's address, so the recorder must stay in place until Finish
  // removes it.
  i_Input.SetEventObserver([this](long i_Frame, const Engine::InputEvent& i_Event) {
    m_Out << InputRecording::EventLine(i_Frame, i_Event) << std::flush;
  });
}

bool InputRecorder::Finish(Engine::InputSystem& i_Input, long i_Frames) {
  i_Input.SetEventObserver({});
  m_Out << InputRecording::EndLine(i_Frames) << std::flush;
  m_Out.close();
  // Stream errors stick, so a write that failed earlier in the run is reported here as well.
  return !m_Out.fail();
}

}  // namespace Popfall
