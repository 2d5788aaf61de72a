/*
 * Moves control between a routine, the routine awaiting it and the scheduler. Awaiting a child
 * stores the awaiter as the child's continuation and jumps into the child, whose final suspend
 * jumps back unless the shared state was stopped. Other waits reach the scheduler through that
 * state.
 */
#include "engine/Core/Coroutine.h"

#include <exception>
#include <utility>

#include "engine/Core/CoroutinePool.h"
#include "engine/Core/Log.h"
#include "engine/Core/internal/CoroutineScheduler.h"

namespace Engine {

std::pmr::memory_resource& CoroutineMemory() { return CoroutinePool::Shared(); }

Coroutine::Coroutine(Handle i_Handle) : m_Handle(i_Handle) {}

Coroutine::Coroutine(Coroutine&& i_Other) noexcept : m_Handle(std::exchange(i_Other.m_Handle, {})) {}

Coroutine& Coroutine::operator=(Coroutine&& i_Other) noexcept {
  if (this != &i_Other) {
    if (m_Handle) m_Handle.destroy();
    m_Handle = std::exchange(i_Other.m_Handle, {});
  }
  return *this;
}

Coroutine::~Coroutine() {
  if (m_Handle) m_Handle.destroy();
}

// Leaves this object empty, so its destructor destroys nothing and the caller becomes responsible
// for the frame.
Coroutine::Handle Coroutine::Release() { return std::exchange(m_Handle, {}); }

// An empty or finished child never suspends the awaiter, so await_suspend can use m_Handle
// unchecked.
bool Coroutine::await_ready() const noexcept { return !m_Handle || m_Handle.done(); }

std::coroutine_handle<> Coroutine::await_suspend(std::coroutine_handle<> i_Awaiter) {
  m_Handle.promise().continuation = i_Awaiter;
  return m_Handle;
}

std::coroutine_handle<> Coroutine::promise_type::FinalAwaiter::await_suspend(Handle i_Finished) noexcept {
  const promise_type& promise = i_Finished.promise();
  const bool stopped = promise.state && promise.state->stopped;
  // For a stopped routine the awaiting frames stay suspended, and control returns to whoever
  // resumed this one.
  if (promise.continuation && !stopped) return promise.continuation;
  return std::noop_coroutine();
}

void Coroutine::promise_type::unhandled_exception() noexcept {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("A routine ended with an exception: {}", e.what());
  } catch (...) {
    Log::Error("A routine ended with an unknown exception");
  }
  // An awaited child shares its awaiter's state, so a throw in it ends the whole chain:
  // FinalAwaiter runs next and sees the flag.
  if (state) state->stopped = true;
}

bool WaitAwaiter::await_suspend(std::coroutine_handle<> i_Routine) {
  if (!m_State || !m_State->scheduler) {
    Log::Warn("A routine that was not started by a scheduler waited; it continues at once");
    // Returning false resumes the routine without suspending it.
    return false;
  }
  m_State->scheduler->BeginWait(*m_State, std::move(m_Wait), i_Routine);
  return true;
}

bool CoroutineHandle::IsRunning() const {
  const auto state = m_State.lock();
  return state && !state->stopped && !state->finished;
}

}  // namespace Engine
