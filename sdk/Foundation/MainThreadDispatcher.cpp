#include "sdk/Foundation/MainThreadDispatcher.h"

#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"

namespace BrindleSDKSlim {

namespace {

struct Posted {
  MainThreadDispatcher::Action action;
  float delay = 0.f;  // seconds; 0 runs in the drain that takes it
};

struct Timer {
  double due = 0.0;
  MainThreadDispatcher::Action action;
};

// Built on first use and never destroyed: posts may come from other threads until the process
// ends.
struct Queue {
  std::mutex lock;
  std::deque<Posted> posted;
  bool warnedUnregistered = false;
};

Queue& TheQueue() {
  static Queue* queue = new Queue;
  return *queue;
}

// Main thread only.
std::vector<Timer>& Timers() {
  static std::vector<Timer>* timers = new std::vector<Timer>;
  return *timers;
}

void Post(Posted i_Posted) {
  Queue& queue = TheQueue();
  bool warn = false;
  {
    std::lock_guard guard(queue.lock);
    queue.posted.push_back(std::move(i_Posted));
    if (!MainThreadDispatcher::Exists() && !queue.warnedUnregistered) {
      queue.warnedUnregistered = true;
      warn = true;
    }
  }
  if (warn) Engine::Log::Warn("MainThreadDispatcher: work posted while none is registered; it waits for one");
}

bool TakeOne(Posted& o_Posted) {
  Queue& queue = TheQueue();
  std::lock_guard guard(queue.lock);
  if (queue.posted.empty()) return false;
  o_Posted = std::move(queue.posted.front());
  queue.posted.pop_front();
  return true;
}

// Timers in the order they fall due; ties keep their posting order.
void RunDueTimers(double i_Now) {
  std::vector<Timer>& timers = Timers();
  while (true) {
    auto next = timers.end();
    for (auto it = timers.begin(); it != timers.end(); ++it)
      if (it->due <= i_Now && (next == timers.end() || it->due < next->due)) next = it;
    if (next == timers.end()) return;
    MainThreadDispatcher::Action action = std::move(next->action);
    timers.erase(next);
    action();
  }
}

}  // namespace

void MainThreadDispatcher::Enqueue(Action i_Action) { Post({std::move(i_Action), 0.f}); }

void MainThreadDispatcher::Enqueue(Action i_Action, float i_Seconds) {
  Post({std::move(i_Action), i_Seconds > 0.f ? i_Seconds : 0.f});
}

int MainThreadDispatcher::GetExecutionOrder() const { return -900; }

void MainThreadDispatcher::Awake() {
  MainThreadDispatcher* none = nullptr;
  if (s_Instance.compare_exchange_strong(none, this)) {
    std::lock_guard guard(TheQueue().lock);
    TheQueue().warnedUnregistered = false;
  }
}

void MainThreadDispatcher::Update() {
  if (Instance() == this) Drain();
}

void MainThreadDispatcher::OnDestroy() {
  MainThreadDispatcher* self = this;
  // Delayed work belongs to this run's clock; posted work stays for the next dispatcher.
  if (s_Instance.compare_exchange_strong(self, nullptr)) Timers().clear();
}

void MainThreadDispatcher::Drain() {
  const double now = Engine::Time::UnscaledTimeSinceStart();
  Posted posted;
  while (TakeOne(posted)) {
    if (posted.delay > 0.f) {
      Timers().push_back({now + posted.delay, std::move(posted.action)});
      continue;
    }
    posted.action();
  }
  RunDueTimers(now);
}

}  // namespace BrindleSDKSlim
