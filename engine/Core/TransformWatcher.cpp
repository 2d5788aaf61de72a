#include "engine/Core/TransformWatcher.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace {

struct WatcherTable {
  // Lists emptied by Unwatch are kept, so a pooled object switched on again allocates nothing.
  std::unordered_map<const Transform*, std::vector<TransformWatcher*>> byTransform;
  std::size_t watching = 0;
};

WatcherTable& Watchers() {
  static WatcherTable s_Table;
  return s_Table;
}

}  // namespace

void TransformWatcher::Watch(const Transform& i_Transform) {
  std::vector<TransformWatcher*>& list = Watchers().byTransform[&i_Transform];
  if (std::find(list.begin(), list.end(), this) != list.end()) return;
  list.push_back(this);
  ++Watchers().watching;
}

void TransformWatcher::Unwatch(const Transform& i_Transform) {
  WatcherTable& table = Watchers();
  const auto it = table.byTransform.find(&i_Transform);
  if (it == table.byTransform.end()) return;
  const auto found = std::find(it->second.begin(), it->second.end(), this);
  if (found == it->second.end()) return;
  it->second.erase(found);
  --table.watching;
}

void TransformWatcher::TellWatchersOf(const Transform& i_Transform) {
  WatcherTable& table = Watchers();
  if (table.watching == 0) return;
  const auto it = table.byTransform.find(&i_Transform);
  if (it == table.byTransform.end()) return;
  for (TransformWatcher* watcher : it->second) watcher->OnWorldPoseStale();
}

}  // namespace Engine
