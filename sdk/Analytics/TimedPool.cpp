/*
 * Implements a pool that takes objects back by age instead of by an explicit return. Take moves an
 * object from the ready list, or a newly made one, to the handed-out queue with a time stamp, and
 * a recycler thread later moves old entries back to ready. The tables and both flags are shared
 * with that thread under m_Mutex; methods ending in Locked expect the caller to hold it.
 */
#include "sdk/Analytics/TimedPool.h"

#include "engine/Core/Log.h"

namespace BrindleSDKSlim {

TimedPool::TimedPool(Settings i_Settings) : m_Settings(std::move(i_Settings)) {}

TimedPool::~TimedPool() { Quit(); }

double TimedPool::Now() const {
  if (m_Settings.clock) return m_Settings.clock();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_InitTime).count();
}

void TimedPool::RegisterTypeForFactory(std::type_index i_Type, std::unique_ptr<IFactoryObject> i_Prototype) {
  std::lock_guard lock(m_Mutex);
  m_FactoryObjects[i_Type] = std::move(i_Prototype);
}

bool TimedPool::HasFactory(std::type_index i_Type) const {
  std::lock_guard lock(m_Mutex);
  return m_FactoryObjects.contains(i_Type);
}

IFactoryObject* TimedPool::Take(std::type_index i_Type, std::string_view i_Name) {
  std::lock_guard lock(m_Mutex);
  auto [entry, created] = m_Tables.try_emplace(i_Type);
  Table& table = entry->second;
  if (created) table.ready.reserve(c_POOLING_INITIAL_COUNT);
  IFactoryObject* object = nullptr;
  if (!table.ready.empty()) {
    object = table.ready.back();
    table.ready.pop_back();
  } else if (const auto factory = m_FactoryObjects.find(i_Type); factory != m_FactoryObjects.end()) {
    table.owned.push_back(factory->second->Instantiate());
    object = table.owned.back().get();
  } else {
    Engine::Log::Error(
        "Couldn't find object of type {}. Ensure that you have register such type before usage.", i_Name);
    return nullptr;
  }
  // The two queues are parallel: entry i of one belongs to entry i of the other, so push and pop
  // them together.
  table.handedOut.push_back(object);
  table.handedOutAt.push_back(Now());
  // The 26th object out of one type starts the recycler, which then serves all types.
  if (!m_CleanupStarted && table.handedOut.size() > static_cast<std::size_t>(c_MIN_TO_START_POOL))
    StartRecyclingLocked();
  return object;
}

void TimedPool::StartRecyclingLocked() {
  m_CleanupStarted = true;
  // Checked under the lock, so no thread can start once Quit has set the flag.
  if (m_IsQuitting) return;
  m_Thread = std::thread(&TimedPool::RecyclerLoop, this);
}

void TimedPool::RecyclePass() {
  std::lock_guard lock(m_Mutex);
  RecycleLocked();
}

void TimedPool::RecycleLocked() {
  const double now = Now();
  for (auto& [type, table] : m_Tables) {
    // Stamps are appended in time order, so the front is the oldest and the loop can stop at the
    // first young one. An object taken at second 1 is 14 seconds old in a pass at second 15 and
    // stays; a pass at second 30 frees it.
    while (!table.handedOut.empty() && now - table.handedOutAt.front() >= c_POOLING_DELAY) {
      table.ready.push_back(table.handedOut.front());
      table.handedOut.pop_front();
      table.handedOutAt.pop_front();
    }
  }
}

void TimedPool::RecyclerLoop() {
  std::unique_lock lock(m_Mutex);
  while (!m_IsQuitting) {
    RecycleLocked();
    // Releases the lock while waiting, so Take can go on; the predicate ignores spurious wake-ups.
    m_Wake.wait_for(lock, m_Settings.recyclePeriod, [this] { return m_IsQuitting; });
  }
}

bool TimedPool::IsRecycling() const {
  std::lock_guard lock(m_Mutex);
  return m_CleanupStarted && !m_IsQuitting;
}

void TimedPool::Quit() {
  {
    std::lock_guard lock(m_Mutex);
    m_IsQuitting = true;
  }
  m_Wake.notify_all();
  // Joins outside the lock, because the recycler must retake it to leave its wait. The id check
  // keeps the thread from joining itself.
  if (m_Thread.joinable() && m_Thread.get_id() != std::this_thread::get_id()) m_Thread.join();
}

TimedPool& TimedPoolManager::Pool() {
  static TimedPool s_Pool;
  return s_Pool;
}

}  // namespace BrindleSDKSlim
