#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace BrindleSDKSlim {

// The stand-in client's own thread and its timetable on the simulated clock. Work scheduled for
// a time runs on that thread once the main thread has advanced the clock past it, in time order
// (ties in scheduling order), never under the scheduler's lock. AdvanceTo waits until all work
// due by then has run, so a run on a manual clock gives the same sequence every time.
class StandInScheduler {
 public:
  using Work = std::function<void(double i_Due)>;

  StandInScheduler();
  ~StandInScheduler();
  StandInScheduler(const StandInScheduler&) = delete;
  StandInScheduler& operator=(const StandInScheduler&) = delete;

  // Any thread. Work with the same tag can be cancelled together.
  void At(double i_Due, int i_Tag, Work i_Work);
  // Drops the tag's work that has not started.
  void Cancel(int i_Tag);
  // Main thread: moves the clock to i_Now and returns once everything due has run.
  void AdvanceTo(double i_Now);
  double Now() const;
  bool IsSchedulerThread() const { return std::this_thread::get_id() == m_Thread.get_id(); }

 private:
  struct Item {
    int tag;
    Work work;
  };
  using Key = std::pair<double, std::uint64_t>;  // due, scheduling order

  void Run();
  bool HasDueWork() const;

  mutable std::mutex m_Lock;
  std::condition_variable m_Wake;
  std::condition_variable m_Done;
  std::map<Key, Item> m_Items;
  std::uint64_t m_Sequence = 0;
  double m_Now = 0.0;
  bool m_Running = false;  // the thread is running an item
  bool m_Stop = false;
  std::thread m_Thread;
};

}  // namespace BrindleSDKSlim
