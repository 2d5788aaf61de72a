#pragma once

#include <deque>

#include "engine/Core/MathTypes.h"

namespace Engine {

class InputSystem;

// Scripted finger for headless runs and tests. Steps are queued and applied one per frame by
// the InputSystem as that frame's input begins: a press queued before frame N is Began in
// frame N, a following move is Moved in frame N+1, a release Ended in the frame it applies.
class VirtualPointer {
 public:
  explicit VirtualPointer(int i_FingerId = 0) : m_FingerId(i_FingerId) {}

  int FingerId() const { return m_FingerId; }

  void Press(Vector2 i_Position);
  void MoveTo(Vector2 i_Position);
  void Release();
  void Cancel();
  void Wait(int i_Frames = 1);  // frames in which nothing happens

  // Press, then release in the next frame.
  void Tap(Vector2 i_Position);
  // Press at i_From, move in i_Frames even steps to i_To (at least one), then release.
  void Drag(Vector2 i_From, Vector2 i_To, int i_Frames);

  bool IsIdle() const { return m_Steps.empty(); }
  std::size_t PendingSteps() const { return m_Steps.size(); }
  void Clear() { m_Steps.clear(); }
  bool IsDown() const { return m_Down; }
  Vector2 Position() const { return m_Position; }

  // Applies the next step to i_Input; called by the InputSystem once per frame.
  void ApplyStep(InputSystem& i_Input);

 private:
  enum class StepKind { Press, Move, Release, Cancel, Wait };
  struct Step {
    StepKind kind;
    Vector2 position;
  };

  int m_FingerId;
  std::deque<Step> m_Steps;
  bool m_Down = false;
  Vector2 m_Position{0.f};
};

}  // namespace Engine
