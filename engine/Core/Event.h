#pragma once

#include <cstdint>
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
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Add(Handler i_Handler) {
    const std::uint64_t id = ++m_NextId;
    m_Handlers.push_back({id, std::move(i_Handler)});
    return {this, id};
  }

  // Removing a subscription that is not (or no longer) here does nothing.
  void Remove(Subscription i_Subscription) {
    if (i_Subscription.event != this) return;
    for (auto it = m_Handlers.begin(); it != m_Handlers.end(); ++it) {
      if (it->id == i_Subscription.id) {
        m_Handlers.erase(it);
        return;
      }
    }
  }

  void Raise(Args... i_Args) {
    if (m_Handlers.empty()) return;
    std::vector<Entry> snapshot = m_Handlers;
    for (auto& entry : snapshot) entry.handler(i_Args...);
  }

  void Clear() { m_Handlers.clear(); }
  std::size_t Count() const { return m_Handlers.size(); }
  bool Empty() const { return m_Handlers.empty(); }

 private:
  struct Entry {
    std::uint64_t id;
    Handler handler;
  };
  std::vector<Entry> m_Handlers;
  std::uint64_t m_NextId = 0;
};

// Holds a component's subscriptions so they can be dropped together (typically in OnDisable).
class SubscriptionSet {
 public:
  SubscriptionSet() = default;
  SubscriptionSet(const SubscriptionSet&) = delete;
  SubscriptionSet& operator=(const SubscriptionSet&) = delete;
  ~SubscriptionSet() { Clear(); }

  template <typename... Args, typename F>
  void Add(Event<Args...>& i_Event, F&& i_Handler) {
    Subscription sub = i_Event.Add(std::forward<F>(i_Handler));
    m_Removers.push_back([&i_Event, sub] { i_Event.Remove(sub); });
  }

  void Clear() {
    auto removers = std::move(m_Removers);
    m_Removers.clear();
    for (auto& remove : removers) remove();
  }

  std::size_t Count() const { return m_Removers.size(); }

 private:
  std::vector<std::function<void()>> m_Removers;
};

}  // namespace Engine
