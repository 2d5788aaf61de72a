/*
 * Starts, suspends, resumes and destroys coroutines through one shared record for each routine.
 * Start runs a body at once; when it suspends, BeginWait stores what it waits for and which frame
 * to continue. ResumeFixedStep and ResumeFrame scan the list through ResumeDue, which asks IsDue
 * and hands ready routines to Resume. Retire destroys the frames but leaves the record listed, and
 * records are erased only while no scan is in progress.
 */
#include "engine/Core/internal/CoroutineScheduler.h"

#include <algorithm>

#include "engine/Core/CoroutinePool.h"
#include "engine/Core/Log.h"

namespace Engine {

namespace {
// Clock values are sums of float frame times; forgive their rounding when a wait ends.
constexpr double k_TimeTolerance = 1e-5;
// A routine takes a block for its frame and one for its record.
constexpr std::size_t k_BlocksPerRoutine = 2;
}  // namespace

CoroutineScheduler::CoroutineScheduler(const TimeState& i_Time) : m_Time(i_Time) {
  Reserve(k_ReservedRoutines);
}

void CoroutineScheduler::Reserve(std::size_t i_Routines) {
  m_Routines.reserve(i_Routines);
  // For 512 routines this reserves 1024 blocks.
  CoroutinePool::Shared().Reserve(i_Routines * k_BlocksPerRoutine);
}

CoroutineScheduler::~CoroutineScheduler() {
  for (auto& state : m_Routines) {
    state->stopped = true;
    Retire(*state);
  }
}

CoroutineHandle CoroutineScheduler::Start(const Component* i_Owner, Coroutine i_Routine) {
  if (!i_Routine.Valid()) {
    Log::Warn("StartCoroutine: the routine is empty");
    return {};
  }
  // The record and its reference count share one allocation, which is why a record counts as one
  // block.
  auto state = std::allocate_shared<CoroutineState>(
      std::pmr::polymorphic_allocator<CoroutineState>(&CoroutineMemory()));
  state->scheduler = this;
  state->owner = i_Owner;
  state->root = i_Routine.Release();
  state->root.promise().state = state.get();
  state->current = state->root;
  // The record is linked and listed before the body runs, since that first run may already wait,
  // start another routine or stop itself.
  m_Routines.push_back(state);
  Resume(*state);
  // During a scan the erase is left to ResumeDue, whose index would otherwise skip entries.
  if (state->finished && m_Resuming == 0)
    std::erase_if(m_Routines, [](const auto& s) { return s->finished; });
  return CoroutineHandle(state);
}

void CoroutineScheduler::Stop(const CoroutineHandle& i_Handle) {
  if (auto state = i_Handle.State().lock()) Stop(*state);
}

void CoroutineScheduler::StopAll(const Component* i_Owner) {
  // A null owner matches the world-level routines.
  for (auto& state : m_Routines)
    if (state->owner == i_Owner) Stop(*state);
}

void CoroutineScheduler::Stop(CoroutineState& i_State) {
  if (i_State.finished) return;
  i_State.stopped = true;
  // A routine stopping itself is still on the stack; Resume retires it when it suspends.
  if (!i_State.running) Retire(i_State);
}

void CoroutineScheduler::Retire(CoroutineState& i_State) {
  // Destroying the frame also runs the destructors of the body's live locals.
  if (i_State.root) i_State.root.destroy();
  i_State.root = {};
  i_State.current = {};
  i_State.wait = {};
  i_State.finished = true;
}

void CoroutineScheduler::BeginWait(CoroutineState& i_State, CoroutineWait i_Wait,
                                   std::coroutine_handle<> i_Routine) {
  using Kind = CoroutineWait::Kind;
  // The stamp records when the wait began, in fixed steps or frames, so IsDue can refuse to end it
  // in the same pass.
  i_Wait.stamp = i_Wait.kind == Kind::eFixedStep ? m_FixedSteps : m_Time.frameCount;
  if (i_Wait.kind == Kind::eSeconds) i_Wait.target = m_Time.time + i_Wait.seconds;
  if (i_Wait.kind == Kind::eRealtime) i_Wait.target = m_Time.unscaledTime + i_Wait.seconds;
  i_State.wait = std::move(i_Wait);
  i_State.current = i_Routine;
}

bool CoroutineScheduler::IsDue(const CoroutineWait& i_Wait, bool i_FixedStep) const {
  using Kind = CoroutineWait::Kind;
  // A wait begun at count 4 is due when ResumeFixedStep raises the count to 5; one begun during
  // that pass is stamped 5 and waits for the next.
  if (i_FixedStep) return i_Wait.kind == Kind::eFixedStep && i_Wait.stamp < m_FixedSteps;
  // Frame waits never end in the frame they began in.
  if (i_Wait.kind == Kind::eFixedStep || i_Wait.stamp >= m_Time.frameCount) return false;
  switch (i_Wait.kind) {
    case Kind::eNextFrame:
      return true;
    case Kind::eSeconds:
      // Because of the stamp check above, even a wait of zero seconds lasts until a later frame.
      return m_Time.time + k_TimeTolerance >= i_Wait.target;
    case Kind::eRealtime:
      return m_Time.unscaledTime + k_TimeTolerance >= i_Wait.target;
    case Kind::eUntil:
      // An until-wait without a condition ends on the next frame.
      return !i_Wait.condition || i_Wait.condition();
    default:
      return false;
  }
}

void CoroutineScheduler::Resume(CoroutineState& i_State) {
  if (i_State.stopped || i_State.finished) return;
  // Cleared before resuming, because the body may store its next wait through BeginWait before
  // resume() returns.
  i_State.wait = {};
  i_State.running = true;
  i_State.current.resume();
  i_State.running = false;
  if (i_State.stopped || i_State.root.done()) Retire(i_State);
}

void CoroutineScheduler::ResumeFixedStep() {
  // Counted before the scan, so waits stamped earlier become due in this one.
  ++m_FixedSteps;
  ResumeDue(true);
}

void CoroutineScheduler::ResumeFrame() { ResumeDue(false); }

void CoroutineScheduler::ResumeDue(bool i_FixedStep) {
  ++m_Resuming;
  // Index loop: routines started while resuming are appended and are not yet due.
  for (std::size_t i = 0; i < m_Routines.size(); ++i) {
    CoroutineState* state = m_Routines[i].get();  // entries are only erased below
    if (!state->finished && IsDue(state->wait, i_FixedStep)) Resume(*state);
  }
  if (--m_Resuming == 0) std::erase_if(m_Routines, [](const auto& state) { return state->finished; });
}

std::size_t CoroutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(std::count_if(m_Routines.begin(), m_Routines.end(),
                                                [](const auto& state) { return !state->finished; }));
}

}  // namespace Engine
