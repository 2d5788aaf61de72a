#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Identifies one handler of one event; returned by Add, taken by Remove.
struct Subscription {
  const void* event = nullptr;
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const Subscription&) const = default;
};

// Handlers run in subscription order from a snapshot taken when the raise begins:
// a handler added or removed during a raise takes effect at the next raise.
// The snapshot is implied rather than copied (raising allocates nothing): handlers live in a
// deque, which keeps references valid while handlers are added, removals during a raise only
// stamp the entry, and stamped entries are dropped once the outermost raise is over.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Add(Handler i_Handler) {
    const std::uint64_t id = ++m_Clock;
    m_Handlers.push_back({id, 0, std::move(i_Handler)});
    ++m_LiveCount;
    return {this, id};
  }

  // Removing a subscription that is not (or no longer) here does nothing.
  void Remove(Subscription i_Subscription) {
    if (i_Subscription.event != this) return;
    for (auto it = m_Handlers.begin(); it != m_Handlers.end(); ++it) {
      if (it->id != i_Subscription.id || it->removedAt != 0) continue;
      MarkRemoved(it);
      return;
    }
  }

  void Raise(Args... i_Args) {
    if (m_Handlers.empty()) return;
    const std::uint64_t raisedAt = m_Clock;
    const std::size_t count = m_Handlers.size();
    ++m_RaiseDepth;
    for (std::size_t i = 0; i < count; ++i) {
      Entry& entry = m_Handlers[i];
      if (entry.removedAt != 0 && entry.removedAt <= raisedAt) continue;
      entry.handler(i_Args...);
    }
    if (--m_RaiseDepth == 0 && m_LiveCount != m_Handlers.size()) Compact();
  }

  void Clear() {
    if (m_RaiseDepth == 0) {
      m_Handlers.clear();
      m_LiveCount = 0;
      return;
    }
    // During a raise removals only stamp their entries, so the walk stays valid.
    for (auto it = m_Handlers.begin(); it != m_Handlers.end(); ++it)
      if (it->removedAt == 0) MarkRemoved(it);
  }
  std::size_t Count() const { return m_LiveCount; }
  bool Empty() const { return m_LiveCount == 0; }

 private:
  struct Entry {
    std::uint64_t id;
    std::uint64_t removedAt;  // 0 while subscribed
    Handler handler;
  };
  using Iterator = typename std::deque<Entry>::iterator;

  void MarkRemoved(Iterator i_Entry) {
    --m_LiveCount;
    if (m_RaiseDepth == 0) {
      m_Handlers.erase(i_Entry);
      return;
    }
    i_Entry->removedAt = ++m_Clock;
  }
  void Compact() {
    std::erase_if(m_Handlers, [](const Entry& e) { return e.removedAt != 0; });
  }

  std::deque<Entry> m_Handlers;
  std::size_t m_LiveCount = 0;
  std::uint64_t m_Clock = 0;  // orders subscriptions, removals and raises
  int m_RaiseDepth = 0;
};

// Holds a component's subscriptions so they can be dropped together (typically in OnDisable).
// Entries are plain records and the list keeps its storage, so re-subscribing each enable
// allocates nothing once the list has grown.
class SubscriptionSet {
 public:
  SubscriptionSet() = default;
  SubscriptionSet(const SubscriptionSet&) = delete;
  SubscriptionSet& operator=(const SubscriptionSet&) = delete;
  ~SubscriptionSet() { Clear(); }

  template <typename... Args, typename F>
  void Add(Event<Args...>& i_Event, F&& i_Handler) {
    const Subscription sub = i_Event.Add(std::forward<F>(i_Handler));
    m_Entries.push_back({&i_Event, sub, &RemoveFrom<Args...>});
  }

  void Clear() {
    for (const Entry& entry : m_Entries) entry.remove(entry.event, entry.subscription);
    m_Entries.clear();
  }

  std::size_t Count() const { return m_Entries.size(); }

 private:
  struct Entry {
    void* event;
    Subscription subscription;
    void (*remove)(void*, Subscription);
  };

  template <typename... Args>
  static void RemoveFrom(void* i_Event, Subscription i_Subscription) {
    static_cast<Event<Args...>*>(i_Event)->Remove(i_Subscription);
  }

  std::vector<Entry> m_Entries;
};

}  // namespace Engine
