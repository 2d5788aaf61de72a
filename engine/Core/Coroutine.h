#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace Engine {

// Awaitables a routine can co_await.
struct WaitForNextFrame {};                    // resumes after the update pass of the next frame
struct WaitForSeconds { float seconds; };      // game (scaled) seconds
struct WaitForSecondsRealtime { float seconds; };  // real (unscaled) seconds
struct WaitForFixedUpdate {};                  // resumes after the next fixed step's physics
struct WaitUntil { std::function<bool()> condition; };  // checked once per frame after the update pass

struct CoroutineState;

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

  // Awaiting a routine from another routine.
  bool await_ready() const noexcept;
  void await_suspend(std::coroutine_handle<> i_Awaiter);
  void await_resume() const noexcept {}

 private:
  Handle m_Handle;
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
