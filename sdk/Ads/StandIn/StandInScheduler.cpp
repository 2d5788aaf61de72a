/*
 * Passes control between the caller and the worker thread through two condition variables.
 * AdvanceTo moves the clock and signals m_Wake; Run takes due items from the map one at a time and
 * signals m_Done when none is left. The destructor sets m_Stop, which ends Run after the current
 * item and drops the rest.
 */
#include "sdk/Ads/StandIn/StandInScheduler.h"

#include <utility>

namespace BrindleSDKSlim {

StandInScheduler::StandInScheduler() : m_Thread([this] { Run(); }) {}

StandInScheduler::~StandInScheduler() {
  {
    std::lock_guard guard(m_Lock);
    m_Stop = true;
  }
  m_Wake.notify_all();
  m_Thread.join();
}

void StandInScheduler::At(double i_Due, int i_Tag, Work i_Work) {
  std::lock_guard guard(m_Lock);
  m_Items.emplace(Key{i_Due, ++m_Sequence}, Item{i_Tag, std::move(i_Work)});
  // Work already due waits for the next AdvanceTo, like all other work.
}

void StandInScheduler::Cancel(int i_Tag) {
  std::lock_guard guard(m_Lock);
  std::erase_if(m_Items, [i_Tag](const auto& i_Entry) { return i_Entry.second.tag == i_Tag; });
}

void StandInScheduler::AdvanceTo(double i_Now) {
  std::unique_lock lock(m_Lock);
  // The clock does not go back: AdvanceTo(3) after AdvanceTo(5) leaves it at 5.
  if (i_Now > m_Now) m_Now = i_Now;
  // Most frames have nothing due: waking the thread only to find that costs a context switch.
  if (HasDueWork()) m_Wake.notify_all();
  // An item leaves the map before it runs, so a map without due work does not mean the last item
  // has finished; m_Running covers that gap.
  m_Done.wait(lock, [this] { return m_Stop || (!m_Running && !HasDueWork()); });
}

double StandInScheduler::Now() const {
  std::lock_guard guard(m_Lock);
  return m_Now;
}

bool StandInScheduler::HasDueWork() const {
  return !m_Items.empty() && m_Items.begin()->first.first <= m_Now;
}

void StandInScheduler::Run() {
  std::unique_lock lock(m_Lock);
  while (!m_Stop) {
    if (!HasDueWork()) {
      m_Done.notify_all();
      m_Wake.wait(lock);
      continue;
    }
    auto first = m_Items.begin();
    const double due = first->first.first;
    Work work = std::move(first->second.work);
    // Removed before unlocking, since the work may add or cancel items while it runs.
    m_Items.erase(first);
    m_Running = true;
    lock.unlock();
    work(due);
    lock.lock();
    m_Running = false;
  }
  m_Done.notify_all();
}

}  // namespace BrindleSDKSlim
