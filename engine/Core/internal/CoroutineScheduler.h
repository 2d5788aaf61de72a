#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Core/Coroutine.h"
#include "engine/Core/Time.h"

namespace Engine {

class Component;
class CoroutineScheduler;

// One started routine: its outermost frame, the innermost frame to resume, and what it waits for.
struct CoroutineState {
  CoroutineScheduler* scheduler = nullptr;
  const Component* owner = nullptr;
  Coroutine::Handle root;
  std::coroutine_handle<> current;
  CoroutineWait wait;
  bool running = false;  // inside resume(): its frames must not be destroyed yet
  bool stopped = false;
  bool finished = false;  // frames destroyed
};

// Runs the routines of one world. The world calls ResumeFixedStep after each fixed step's
// physics and ResumeFrame after the update pass.
class CoroutineScheduler {
 public:
  // Room made at construction: more than a level starts at once (a bomb's blast delays a hit on
  // every balloon it reaches), so play never grows the routine memory.
  static constexpr std::size_t k_ReservedRoutines = 512;

  explicit CoroutineScheduler(const TimeState& i_Time);
  ~CoroutineScheduler();
  CoroutineScheduler(const CoroutineScheduler&) = delete;
  CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

  // Runs the routine at once up to its first wait. i_Owner may be null for world-level routines.
  CoroutineHandle Start(const Component* i_Owner, Coroutine i_Routine);
  // A stopped routine never resumes; its frames are destroyed as soon as it is not running.
  void Stop(const CoroutineHandle& i_Handle);
  void StopAll(const Component* i_Owner);

  void ResumeFixedStep();
  void ResumeFrame();

  std::size_t RunningCount() const;
  // Makes room for i_Routines running at once (each with one frame), so starting them allocates
  // nothing.
  void Reserve(std::size_t i_Routines);

  // Called when a routine suspends on a wait.
  void BeginWait(CoroutineState& i_State, CoroutineWait i_Wait, std::coroutine_handle<> i_Routine);

 private:
  bool IsDue(const CoroutineWait& i_Wait, bool i_FixedStep) const;
  void Resume(CoroutineState& i_State);
  void Stop(CoroutineState& i_State);
  static void Retire(CoroutineState& i_State);
  void ResumeDue(bool i_FixedStep);

  const TimeState& m_Time;
  long m_FixedSteps = 0;
  int m_Resuming = 0;  // nesting of ResumeDue; finished routines are dropped when it is 0
  std::vector<std::shared_ptr<CoroutineState>> m_Routines;
};

}  // namespace Engine
