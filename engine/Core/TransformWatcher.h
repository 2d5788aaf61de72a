#pragma once

namespace Engine {

class Transform;

// Hears when a watched transform's world pose goes stale: the transform or an ancestor moved,
// turned or scaled. Told once per change from an up-to-date pose, so a watcher that reads the
// pose again (any world getter) hears of the next change.
class TransformWatcher {
 public:
  // Watching twice is ignored. Stop watching before the watcher or the transform dies.
  void Watch(const Transform& i_Transform);
  void Unwatch(const Transform& i_Transform);

  virtual void OnWorldPoseStale() = 0;

 protected:
  ~TransformWatcher() = default;
};

}  // namespace Engine
