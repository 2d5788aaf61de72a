#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

// The latest records of something played (sounds, haptics), for tests and logs to read back.
// It keeps at least the latest half of its capacity and takes its storage at once, so long runs
// neither grow it without bound nor allocate while they play.
template <typename T, std::size_t Capacity>
class RecentRecords {
 public:
  static constexpr std::size_t k_Capacity = Capacity;

  RecentRecords() { m_Records.reserve(Capacity); }

  void Add(T i_Record) {
    if (m_Records.size() == Capacity) m_Records.erase(m_Records.begin(), m_Records.begin() + Capacity / 2);
    m_Records.push_back(std::move(i_Record));
  }
  void Clear() { m_Records.clear(); }
  const std::vector<T>& All() const { return m_Records; }

 private:
  std::vector<T> m_Records;
};

}  // namespace Engine
