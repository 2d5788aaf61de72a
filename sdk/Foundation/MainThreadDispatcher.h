#pragma once

#include <atomic>
#include <functional>

#include "engine/Core/Component.h"

namespace BrindleSDKSlim {

// Runs work posted from any thread on the main thread, in posting order, during the registered
// dispatcher's update. The queue is process-wide and outlives every dispatcher: a post made while
// none is registered waits for the next one (and the first such post logs one line). The drain
// takes one action at a time under the lock and runs it with the lock released, so an action may
// post more work (it runs in the same drain) or call into code whose own thread is posting.
class MainThreadDispatcher : public Engine::Component {
 public:
  using Action = std::function<void()>;

  // The registered dispatcher, or null.
  static MainThreadDispatcher* Instance() { return s_Instance.load(); }
  static bool Exists() { return Instance() != nullptr; }

  // Safe from any thread; never fails.
  static void Enqueue(Action i_Action);
  // Runs on the first frame after i_Seconds of real (unscaled) time have passed since the
  // drain that took it.
  static void Enqueue(Action i_Action, float i_Seconds);

  int GetExecutionOrder() const override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Runs every due action now; the update does exactly this.
  static void Drain();

 private:
  static inline std::atomic<MainThreadDispatcher*> s_Instance{nullptr};
};

}  // namespace BrindleSDKSlim
