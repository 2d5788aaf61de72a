#include "engine/Core/TransformWatcher.h"

#include <algorithm>

#include "engine/Core/Transform.h"

namespace Engine {

// The transform holds its watchers: telling them costs nothing to transforms nobody watches, and
// the list goes when the transform does. A list emptied by Unwatch keeps its storage, so a
// pooled object switched on again allocates nothing.
void TransformWatcher::Watch(const Transform& i_Transform) {
  std::vector<TransformWatcher*>& list = i_Transform.m_Watchers;
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void TransformWatcher::Unwatch(const Transform& i_Transform) {
  std::erase(i_Transform.m_Watchers, this);
}

}  // namespace Engine
