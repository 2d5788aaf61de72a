#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "sdk/Analytics/IFactoryObject.h"

namespace BrindleSDKSlim {

// Hands out objects without tracking their return: each object handed out goes back into
// circulation no sooner than c_POOLING_DELAY seconds later, moved there by a recycler thread
// once some type has more than c_MIN_TO_START_POOL objects out. The pool owns every object it
// ever made, so a reference stays valid for the pool's whole life.
//
// One lock guards all tables; the recycler only moves pointers between them and never touches
// an object, so users need no lock. Time is monotonic, and the recycler's wait ends at once when
// the pool quits (Quit, or the destructor, which joins the thread).
class TimedPool {
 public:
  static constexpr int c_POOLING_INITIAL_COUNT = 50;
  static constexpr int c_MIN_TO_START_POOL = 25;
  static constexpr double c_POOLING_DELAY = 15.0;

  struct Settings {
    std::function<double()> clock;  // seconds, monotonic; the steady clock when empty
    std::chrono::milliseconds recyclePeriod{15000};
  };

  TimedPool() : TimedPool(Settings{}) {}
  explicit TimedPool(Settings i_Settings);
  ~TimedPool();
  TimedPool(const TimedPool&) = delete;
  TimedPool& operator=(const TimedPool&) = delete;

  void RegisterTypeForFactory(std::type_index i_Type, std::unique_ptr<IFactoryObject> i_Prototype);
  bool HasFactory(std::type_index i_Type) const;

  // A reused object, or a new one from the prototype; null (with one log line) when the type
  // has no prototype.
  template <typename T>
  T* CreateObject() {
    return static_cast<T*>(Take(typeid(T), typeid(T).name()));
  }

  // One recycler pass: every object out for at least c_POOLING_DELAY becomes ready for reuse.
  void RecyclePass();
  bool IsRecycling() const;
  // Stops the recycler and waits for it; recycling never starts again.
  void Quit();

 private:
  struct Table {
    std::deque<IFactoryObject*> handedOut;
    std::deque<double> handedOutAt;
    std::vector<IFactoryObject*> ready;
    std::vector<std::unique_ptr<IFactoryObject>> owned;
  };

  IFactoryObject* Take(std::type_index i_Type, std::string_view i_Name);
  void StartRecyclingLocked();
  void RecycleLocked();
  void RecyclerLoop();
  double Now() const;

  Settings m_Settings;
  std::chrono::steady_clock::time_point m_InitTime = std::chrono::steady_clock::now();
  mutable std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::unordered_map<std::type_index, Table> m_Tables;
  std::unordered_map<std::type_index, std::unique_ptr<IFactoryObject>> m_FactoryObjects;
  std::thread m_Thread;
  bool m_CleanupStarted = false;
  bool m_IsQuitting = false;
};

// The process-wide pool the analytics payloads come from.
class TimedPoolManager {
 public:
  static TimedPool& Pool();
  template <typename T>
  static T* CreateObject() {
    return Pool().CreateObject<T>();
  }
  static void RegisterTypeForFactory(std::type_index i_Type, std::unique_ptr<IFactoryObject> i_Object) {
    Pool().RegisterTypeForFactory(i_Type, std::move(i_Object));
  }
  // At application quit.
  static void Quit() { Pool().Quit(); }
};

// Base of every poolable type: registers the type's prototype at first use.
template <typename T>
class TimedPoolObject : public IFactoryObject {
 public:
  std::unique_ptr<IFactoryObject> Instantiate() const override { return std::make_unique<T>(); }

 protected:
  static T* createObject(TimedPool& i_Pool = TimedPoolManager::Pool()) {
    if (!i_Pool.HasFactory(typeid(T))) i_Pool.RegisterTypeForFactory(typeid(T), std::make_unique<T>());
    return i_Pool.CreateObject<T>();
  }
};

}  // namespace BrindleSDKSlim
