#include "engine/Physics/internal/ContinuousCollision.h"

#include <btBulletCollisionCommon.h>

#include "engine/Physics/internal/BroadphaseCull.h"
#include "engine/Physics/internal/PairFilter.h"

namespace Engine::ContinuousCollision {

namespace {

// The share of a move that may sink into a surface and still count as sliding along it: room
// for rounding in the normal.
constexpr btScalar k_SlideTolerance = 1e-3f;

// Whether a move from where the probe stands goes into a collider, judged by the contacts of the
// dispatcher's pair test (for spheres and boxes Bullet's exact one).
struct StartContacts final : btCollisionWorld::ContactResultCallback {
  const btCollisionObject& probe;
  btVector3 motion;
  bool found = false;
  bool movesInto = false;

  StartContacts(const btCollisionObject& i_Probe, const btVector3& i_Motion, btScalar i_Reach)
      : probe(i_Probe), motion(i_Motion) {
    m_closestDistanceThreshold = i_Reach;
  }

  btScalar addSingleResult(btManifoldPoint& i_Point, const btCollisionObjectWrapper* i_A, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // The normal leaves B towards A: away from the collider whichever side the probe is on.
    const btVector3 outward =
        i_A->getCollisionObject() == &probe ? i_Point.m_normalWorldOnB : -i_Point.m_normalWorldOnB;
    found = true;
    if (outward.dot(motion) < -k_SlideTolerance * motion.length()) movesInto = true;
    return 0.f;
  }
};

struct Sweep final : btCollisionWorld::ClosestConvexResultCallback {
  btCollisionWorld& world;
  const btCollisionObject& body;
  const PairFilter& filter;
  btScalar radius;
  btVector3 motion;
  btCollisionObject probe;  // the sphere where the move starts

  Sweep(btCollisionWorld& i_World, btSphereShape& i_Sphere, const btVector3& i_From, const btVector3& i_To,
        const btCollisionObject& i_Body, const PairFilter& i_Filter)
      : ClosestConvexResultCallback(i_From, i_To),
        world(i_World),
        body(i_Body),
        filter(i_Filter),
        radius(i_Sphere.getRadius()),
        motion(i_To - i_From) {
    probe.setCollisionShape(&i_Sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), i_From));
  }

  bool needsCollision(btBroadphaseProxy* i_Proxy) const override {
    const auto* other = static_cast<const btCollisionObject*>(i_Proxy->m_clientObject);
    if (other == &body || !other->hasContactResponse()) return false;
    if (!BroadphaseCull::SegmentReaches(*i_Proxy, m_convexFromWorld, m_convexToWorld, radius)) return false;
    return filter.needBroadphaseCollision(i_Proxy,
                                          const_cast<btBroadphaseProxy*>(body.getBroadphaseHandle()));
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& i_Result, bool i_NormalInWorld) override {
    // Surfaces the body slides along or leaves do not stop it. Where the move starts on a
    // surface, the sweep's own normal is not trusted: beside a long box it tilts, and can flip.
    const bool passes = i_Result.m_hitFraction <= 0.f
                            ? Leaves(*i_Result.m_hitCollisionObject)
                            : WorldNormal(i_Result, i_NormalInWorld).dot(motion) >= 0.f;
    if (passes) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(i_Result, i_NormalInWorld);
  }

  // Whether the move leaves, or slides along, every contact the sphere starts with on i_Other.
  // With no contact found the sweep's word stands.
  bool Leaves(const btCollisionObject& i_Other) {
    StartContacts contacts(probe, motion, radius);
    world.contactPairTest(&probe, const_cast<btCollisionObject*>(&i_Other), contacts);
    return contacts.found && !contacts.movesInto;
  }

  static btVector3 WorldNormal(const btCollisionWorld::LocalConvexResult& i_Result, bool i_NormalInWorld) {
    if (i_NormalInWorld) return i_Result.m_hitNormalLocal;
    return i_Result.m_hitCollisionObject->getWorldTransform().getBasis() * i_Result.m_hitNormalLocal;
  }
};

}  // namespace

float FreeFraction(btCollisionWorld& i_World, const PairFilter& i_Filter, const btCollisionObject& i_Body,
                   float i_Radius, const btVector3& i_From, const btVector3& i_To) {
  if (!i_Body.getBroadphaseHandle()) return 1.f;
  btSphereShape sphere(i_Radius);
  const btTransform from(btQuaternion::getIdentity(), i_From);
  const btTransform to(btQuaternion::getIdentity(), i_To);
  Sweep sweep(i_World, sphere, i_From, i_To, i_Body, i_Filter);
  i_World.convexSweepTest(&sphere, from, to, sweep);
  return sweep.hasHit() ? float(sweep.m_closestHitFraction) : 1.f;
}

}  // namespace Engine::ContinuousCollision
