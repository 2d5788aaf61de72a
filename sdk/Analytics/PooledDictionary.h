#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/Analytics/AnalyticsValue.h"
#include "sdk/Analytics/TimedPool.h"

namespace BrindleSDKSlim {

// A small text-keyed dictionary that keeps insertion order, so the fields a service receives
// come in the order the event listed them. Setting a present key replaces its value in place.
template <typename V>
class FieldMap {
 public:
  using Item = std::pair<std::string, V>;

  void Set(std::string i_Key, V i_Value) {
    for (Item& item : m_Items) {
      if (item.first == i_Key) {
        item.second = std::move(i_Value);
        return;
      }
    }
    m_Items.emplace_back(std::move(i_Key), std::move(i_Value));
  }
  const V* Find(std::string_view i_Key) const {
    for (const Item& item : m_Items)
      if (item.first == i_Key) return &item.second;
    return nullptr;
  }
  void Clear() { m_Items.clear(); }
  void Reserve(std::size_t i_Count) { m_Items.reserve(i_Count); }
  std::size_t Size() const { return m_Items.size(); }
  bool Empty() const { return m_Items.empty(); }
  auto begin() const { return m_Items.begin(); }
  auto end() const { return m_Items.end(); }

 private:
  std::vector<Item> m_Items;
};

// A pooled dictionary: callers hold the inner dictionary, which is always handed out empty.
template <typename V>
class PooledDictionary : public TimedPoolObject<PooledDictionary<V>> {
 public:
  static constexpr int c_DICTIONARY_CAPACITY = 20;

  PooledDictionary() { m_Dictionary.Reserve(c_DICTIONARY_CAPACITY); }

  static FieldMap<V>& createDictionary() {
    FieldMap<V>& dictionary = TimedPoolObject<PooledDictionary<V>>::createObject()->m_Dictionary;
    dictionary.Clear();
    return dictionary;
  }

  FieldMap<V> m_Dictionary;
};

// Text values; a null value stays null.
using StringStringMap = FieldMap<std::optional<std::string>>;
using StringObjectMap = FieldMap<AnalyticsValue>;

struct StringStringDictionary {
  static StringStringMap& CreatePooled() {
    return PooledDictionary<std::optional<std::string>>::createDictionary();
  }
};
struct StringObjectDictionary {
  static StringObjectMap& CreatePooled() { return PooledDictionary<AnalyticsValue>::createDictionary(); }
};

}  // namespace BrindleSDKSlim
