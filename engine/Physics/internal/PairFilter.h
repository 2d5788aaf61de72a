#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace Engine {

// Decides which broadphase pairs Bullet may collide: the layer matrix (group/mask bits), never
// two parts of one rigidbody, trigger pairs only with a rigidbody on one side, and solid pairs
// only with a non-kinematic body on one side.
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* i_A, btBroadphaseProxy* i_B) const override;
};

}  // namespace Engine
