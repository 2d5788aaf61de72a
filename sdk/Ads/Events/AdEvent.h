#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace BrindleSDKSlim {

// One event of an ad event record: an ordered list of handlers that can be copied into another
// record's event (the hub's subscribers into a per-request record). A handler added twice runs
// twice; removing takes out one occurrence. Raising works on a snapshot, so handlers may change
// the list while it runs.
template <typename... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Add(Handler i_Handler) {
    const Id id = ++s_NextId;
    m_Handlers.push_back({id, std::move(i_Handler)});
    return id;
  }
  void Remove(Id i_Id) {
    for (auto it = m_Handlers.begin(); it != m_Handlers.end(); ++it) {
      if (it->id != i_Id) continue;
      m_Handlers.erase(it);
      return;
    }
  }
  void Raise(Args... i_Args) const {
    if (m_Handlers.empty()) return;
    const std::vector<Entry> snapshot = m_Handlers;
    for (const Entry& entry : snapshot) entry.handler(i_Args...);
  }
  void CopyFrom(const AdEvent& i_Source) { m_Handlers = i_Source.m_Handlers; }
  void AppendFrom(const AdEvent& i_Source) {
    m_Handlers.insert(m_Handlers.end(), i_Source.m_Handlers.begin(), i_Source.m_Handlers.end());
  }
  std::size_t Count() const { return m_Handlers.size(); }

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  std::vector<Entry> m_Handlers;
  static inline Id s_NextId = 0;
};

// Adds the handler when there is one (absent callbacks add nothing).
template <typename E, typename H>
void AddIfSet(E& io_Event, H i_Handler) {
  if (i_Handler) io_Event.Add(std::move(i_Handler));
}

// With append, the source's handlers go after the event's own; without, they replace them.
template <typename E>
void InjectInto(E& io_Event, const E& i_Source, bool i_Append) {
  if (i_Append)
    io_Event.AppendFrom(i_Source);
  else
    io_Event.CopyFrom(i_Source);
}

}  // namespace BrindleSDKSlim
