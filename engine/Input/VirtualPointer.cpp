#include "engine/Input/VirtualPointer.h"

#include <algorithm>

#include "engine/Input/InputSystem.h"

namespace Engine {

void VirtualPointer::Press(Vector2 i_Position) { m_Steps.push_back({StepKind::Press, i_Position}); }
void VirtualPointer::MoveTo(Vector2 i_Position) { m_Steps.push_back({StepKind::Move, i_Position}); }
void VirtualPointer::Release() { m_Steps.push_back({StepKind::Release, {}}); }
void VirtualPointer::Cancel() { m_Steps.push_back({StepKind::Cancel, {}}); }

void VirtualPointer::Wait(int i_Frames) {
  for (int i = 0; i < i_Frames; ++i) m_Steps.push_back({StepKind::Wait, {}});
}

void VirtualPointer::Tap(Vector2 i_Position) {
  Press(i_Position);
  Release();
}

void VirtualPointer::Drag(Vector2 i_From, Vector2 i_To, int i_Frames) {
  const int steps = std::max(i_Frames, 1);
  Press(i_From);
  for (int i = 1; i <= steps; ++i)
    MoveTo(i_From + (i_To - i_From) * (static_cast<float>(i) / static_cast<float>(steps)));
  Release();
}

void VirtualPointer::ApplyStep(InputSystem& i_Input) {
  if (m_Steps.empty()) return;
  const Step step = m_Steps.front();
  m_Steps.pop_front();
  switch (step.kind) {
    case StepKind::Press:
      m_Down = true;
      m_Position = step.position;
      i_Input.PointerDown(m_FingerId, step.position);
      break;
    case StepKind::Move:
      m_Position = step.position;
      if (m_Down) i_Input.PointerMove(m_FingerId, step.position);
      break;
    case StepKind::Release:
      if (m_Down) i_Input.PointerUp(m_FingerId, m_Position);
      m_Down = false;
      break;
    case StepKind::Cancel:
      if (m_Down) i_Input.PointerCancel(m_FingerId);
      m_Down = false;
      break;
    case StepKind::Wait:
      break;
  }
}

}  // namespace Engine
