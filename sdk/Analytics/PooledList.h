/*
 * Lends out empty vectors from the timed pool, so building an event's payload can reuse storage
 * that earlier lists already allocated.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/Analytics/TimedPool.h"

namespace BrindleSDKSlim {

// Declarations are enough here because the lists hold pointers, which they do not own: clearing a
// list leaves the objects alone.
class EventNameObjectPair;
class GAData;

// A pooled list: callers hold the inner list, which is always handed out empty.
template <typename T>
class PooledList : public TimedPoolObject<PooledList<T>> {
 public:
  static constexpr int c_LIST_CAPACITY = 20;

  PooledList() { m_List.reserve(c_LIST_CAPACITY); }

  // Nothing is given back by hand. The list may be cleared and reused once c_POOLING_DELAY has
  // passed, so do not keep the reference.
  static std::vector<T>& createList() {
    std::vector<T>& list = TimedPoolObject<PooledList<T>>::createObject()->m_List;
    list.clear();
    return list;
  }

  std::vector<T> m_List;
};

using DetailsList = std::vector<EventNameObjectPair*>;

struct StringListPooled {
  static std::vector<std::string>& CreatePooled() { return PooledList<std::string>::createList(); }
};
struct GADataListPooled {
  static std::vector<GAData*>& CreatePooled() { return PooledList<GAData*>::createList(); }
};
struct EventNameObjectPairListPooled {
  static DetailsList& CreatePooled() { return PooledList<EventNameObjectPair*>::createList(); }
};

}  // namespace BrindleSDKSlim
