#include "engine/Physics/internal/ContinuousCollision.h"

#include <btBulletCollisionCommon.h>

#include "engine/Physics/internal/BroadphaseCull.h"
#include "engine/Physics/internal/PairFilter.h"

namespace Engine::ContinuousCollision {

namespace {

struct Sweep final : btCollisionWorld::ClosestConvexResultCallback {
  const btCollisionObject& body;
  const PairFilter& filter;
  btScalar radius;
  btVector3 motion;

  Sweep(const btVector3& i_From, const btVector3& i_To, btScalar i_Radius, const btCollisionObject& i_Body,
        const PairFilter& i_Filter)
      : ClosestConvexResultCallback(i_From, i_To),
        body(i_Body),
        filter(i_Filter),
        radius(i_Radius),
        motion(i_To - i_From) {}

  bool needsCollision(btBroadphaseProxy* i_Proxy) const override {
    const auto* other = static_cast<const btCollisionObject*>(i_Proxy->m_clientObject);
    if (other == &body || !other->hasContactResponse()) return false;
    if (!BroadphaseCull::SegmentReaches(*i_Proxy, m_convexFromWorld, m_convexToWorld, radius)) return false;
    return filter.needBroadphaseCollision(i_Proxy,
                                          const_cast<btBroadphaseProxy*>(body.getBroadphaseHandle()));
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& i_Result, bool i_NormalInWorld) override {
    const btVector3 normal = i_NormalInWorld ? i_Result.m_hitNormalLocal
                                             : i_Result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                   i_Result.m_hitNormalLocal;
    // Surfaces the body slides along or leaves do not stop it.
    if (normal.dot(motion) >= 0.f) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(i_Result, i_NormalInWorld);
  }
};

}  // namespace

float FreeFraction(const btCollisionWorld& i_World, const PairFilter& i_Filter,
                   const btCollisionObject& i_Body, float i_Radius, const btVector3& i_From,
                   const btVector3& i_To) {
  if (!i_Body.getBroadphaseHandle()) return 1.f;
  const btSphereShape sphere(i_Radius);
  const btTransform from(btQuaternion::getIdentity(), i_From);
  const btTransform to(btQuaternion::getIdentity(), i_To);
  Sweep sweep(i_From, i_To, i_Radius, i_Body, i_Filter);
  i_World.convexSweepTest(&sphere, from, to, sweep);
  return sweep.hasHit() ? float(sweep.m_closestHitFraction) : 1.f;
}

}  // namespace Engine::ContinuousCollision
