/*
 * Feeds recorded events to the input system frame by frame, with device input ignored between
 * Attach and Detach.
 */
#include "game/Replay/InputReplayer.h"

#include "engine/Input/InputSystem.h"

namespace Popfall {

void InputReplayer::Attach(Engine::InputSystem& i_Input) {
  i_Input.SetDeviceInputIgnored(true);
  i_Input.SetEventFeed([this](long i_Frame, Engine::InputSystem& i_System) { Feed(i_Frame, i_System); });
}

void InputReplayer::Detach(Engine::InputSystem& i_Input) {
  i_Input.SetEventFeed({});
  i_Input.SetDeviceInputIgnored(false);
}

void InputReplayer::Feed(long i_Frame, Engine::InputSystem& i_Input) {
  // Relies on frame order. m_Next only moves forward, so an event is pushed once, and late if its
  // frame was passed over.
  const auto& events = m_Recording.events;
  while (m_Next < events.size() && events[m_Next].frame <= i_Frame) i_Input.Push(events[m_Next++].event);
}

}  // namespace Popfall
