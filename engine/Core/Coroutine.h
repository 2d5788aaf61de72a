#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
#include <memory_resource>

namespace Engine {

// Awaitables a routine can co_await.
struct WaitForNextFrame {};  // resumes after the update pass of the next frame
struct WaitForSeconds {
  float seconds;
};  // game (scaled) seconds
struct WaitForSecondsRealtime {
  float seconds;
};                             // real (unscaled) seconds
struct WaitForFixedUpdate {};  // resumes after the next fixed step's physics
struct WaitUntil {
  std::function<bool()> condition;
};  // checked once per frame after the update pass

struct CoroutineState;

// Where routine frames and their scheduler records live: a pool that keeps freed blocks, so
// routines started in play (a delayed hit, a bomb's wave) reuse the memory of ended ones.
std::pmr::memory_resource& CoroutineMemory();

// What a suspended routine waits for; the scheduler stamps it when the routine suspends.
struct CoroutineWait {
  enum class Kind { eNone, eNextFrame, eSeconds, eRealtime, eFixedStep, eUntil };
  Kind kind = Kind::eNone;
  double seconds = 0.0;
  std::function<bool()> condition;
  double target = 0.0;  // scaled or unscaled time at which a timed wait is over
  long stamp = 0;       // frame (or fixed step) in which the wait began
};

// Return type of a routine: `Coroutine Blink() { co_await WaitForSeconds{1}; }`.
// A routine runs at once up to its first wait when started with Component::StartCoroutine.
// A routine may co_await another Coroutine: it resumes when that one finishes.
class Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle i_Handle);
  Coroutine(Coroutine&& i_Other) noexcept;
  Coroutine& operator=(Coroutine&& i_Other) noexcept;
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine();

  Handle Release();  // hands the frame over to the scheduler
  bool Valid() const { return static_cast<bool>(m_Handle); }

  // Awaiting a routine from another routine: the awaiting one is suspended and the awaited one
  // runs at once (symmetric transfer), so nesting does not grow the stack.
  bool await_ready() const noexcept;
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> i_Awaiter);
  void await_resume() const noexcept {}

 private:
  Handle m_Handle;
};

// Suspends a routine until the scheduler finds its wait over.
class WaitAwaiter {
 public:
  WaitAwaiter(CoroutineState* i_State, CoroutineWait i_Wait) : m_State(i_State), m_Wait(std::move(i_Wait)) {}
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> i_Routine);
  void await_resume() const noexcept {}

 private:
  CoroutineState* m_State;
  CoroutineWait m_Wait;
};

struct Coroutine::promise_type {
  CoroutineState* state = nullptr;       // the started routine this frame runs for
  std::coroutine_handle<> continuation;  // the routine awaiting this one, if any

  static void* operator new(std::size_t i_Size) { return CoroutineMemory().allocate(i_Size); }
  static void operator delete(void* i_Frame, std::size_t i_Size) noexcept {
    CoroutineMemory().deallocate(i_Frame, i_Size);
  }

  Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle i_Finished) noexcept;
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept;  // logs; the whole routine ends

  WaitAwaiter await_transform(WaitForNextFrame) { return Make(CoroutineWait::Kind::eNextFrame); }
  WaitAwaiter await_transform(WaitForSeconds i_Wait) {
    return Make(CoroutineWait::Kind::eSeconds, i_Wait.seconds);
  }
  WaitAwaiter await_transform(WaitForSecondsRealtime i_Wait) {
    return Make(CoroutineWait::Kind::eRealtime, i_Wait.seconds);
  }
  WaitAwaiter await_transform(WaitForFixedUpdate) { return Make(CoroutineWait::Kind::eFixedStep); }
  WaitAwaiter await_transform(WaitUntil i_Wait) {
    return Make(CoroutineWait::Kind::eUntil, 0.0, std::move(i_Wait.condition));
  }
  Coroutine&& await_transform(Coroutine&& i_Child) { return std::move(Adopt(i_Child)); }
  Coroutine& await_transform(Coroutine& i_Child) { return Adopt(i_Child); }

 private:
  WaitAwaiter Make(CoroutineWait::Kind i_Kind, double i_Seconds = 0.0,
                   std::function<bool()> i_Condition = {}) {
    CoroutineWait wait;
    wait.kind = i_Kind;
    wait.seconds = i_Seconds;
    wait.condition = std::move(i_Condition);
    return WaitAwaiter(state, std::move(wait));
  }
  Coroutine& Adopt(Coroutine& i_Child) {
    if (i_Child.m_Handle) i_Child.m_Handle.promise().state = state;
    return i_Child;
  }
};

// Refers to a started routine; stays valid (and reports not running) after it ends.
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  explicit CoroutineHandle(std::weak_ptr<CoroutineState> i_State) : m_State(std::move(i_State)) {}
  bool IsRunning() const;
  const std::weak_ptr<CoroutineState>& State() const { return m_State; }

 private:
  std::weak_ptr<CoroutineState> m_State;
};

}  // namespace Engine
