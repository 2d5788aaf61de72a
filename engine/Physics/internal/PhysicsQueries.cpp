/*
 * Answers ray, sphere-sweep and overlap queries on a Bullet world in terms of engine colliders.
 * Each query sets up a collector on the stack and hands it to Bullet, which asks needsCollision
 * per object and reports hits through addSingleResult. Filtering happens twice: roughly on the
 * broadphase proxy, then exactly on the collider that BulletLink finds. Results gather in the
 * collector or in the caller's vector, and the query copies or sorts them once Bullet returns.
 */
#include "engine/Physics/internal/PhysicsQueries.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/internal/BroadphaseCull.h"
#include "engine/Physics/internal/BulletLink.h"
#include "engine/Physics/internal/BulletMath.h"

namespace Engine {

namespace {

using BulletMath::ToBt;
using BulletMath::ToGlm;

bool Accepts(const Collider* i_Collider, const PhysicsQueries::Filter& i_Filter) {
  if (!i_Collider) return false;
  const int layer = i_Collider->GetGameObject().GetLayer();
  // A mask of 5 accepts layers 0 and 2. The layer must lie in 0 to 31 for the shift to be defined.
  return (i_Filter.layerMask & (1u << layer)) != 0 && (i_Filter.hitTriggers || !i_Collider->IsTrigger());
}

// A coarse test that may let through objects Accepts later refuses, but must not drop one it would
// take. Objects bound to no component are refused here, before their user pointer is ever read.
bool ProxyMayMatch(const btBroadphaseProxy* i_Proxy, std::uint32_t i_Mask) {
  const auto* object = static_cast<const btCollisionObject*>(i_Proxy->m_clientObject);
  switch (object->getUserIndex()) {
    // A compound's children may sit on other layers than its body: decide per child.
    case BulletLink::k_Rigidbody:
      return true;
    case BulletLink::k_Collider:
      // Works only while a collider's filter group carries its layer's bit.
      return (std::uint32_t(i_Proxy->m_collisionFilterGroup) & i_Mask) != 0;
    default:
      return false;
  }
}

int ChildIndex(const btCollisionWorld::LocalShapeInfo* i_Info) {
  // For a compound, Bullet puts the child's index in the triangle field. Without shape info, -1
  // makes ColliderOf fall back to the first child.
  return i_Info ? i_Info->m_triangleIndex : -1;
}

Vector3 WorldNormal(const btVector3& i_Normal, bool i_InWorld, const btCollisionObject* i_Object) {
  // A local normal needs only the object's rotation, so the basis is applied without the origin.
  const btVector3 n = i_InWorld ? i_Normal : i_Object->getWorldTransform().getBasis() * i_Normal;
  return glm::normalize(ToGlm(n));
}

// Serves both ray queries: with a vector in all it appends every accepted hit and leaves nearest
// unset, without one it keeps just the closest.
struct RayCollector final : btCollisionWorld::RayResultCallback {
  Vector3 origin;
  Vector3 direction;
  float length;
  PhysicsQueries::Filter filter;
  std::vector<RaycastHit>* all;
  RaycastHit nearest;
  bool found = false;

  RayCollector(const Vector3& i_Origin, const Vector3& i_Direction, float i_Length,
               const PhysicsQueries::Filter& i_Filter, std::vector<RaycastHit>* o_All)
      : origin(i_Origin), direction(i_Direction), length(i_Length), filter(i_Filter), all(o_All) {}

  bool needsCollision(btBroadphaseProxy* i_Proxy) const override {
    return ProxyMayMatch(i_Proxy, filter.layerMask) &&
           BroadphaseCull::SegmentReaches(*i_Proxy, ToBt(origin), ToBt(origin + direction * length), 0.f);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& i_Result, bool i_NormalInWorld) override {
    Collider* collider =
        BulletLink::ColliderOf(i_Result.m_collisionObject, ChildIndex(i_Result.m_localShapeInfo));
    // Returning the fraction unchanged ignores this hit without shortening the ray. Colliders that
    // contain the origin are passed over, so a ray starting inside one can hit what lies beyond.
    if (!Accepts(collider, filter) || collider->ContainsPoint(origin)) return m_closestHitFraction;
    // A fraction of 0.25 on a ray of length 40 is a distance of 10; this holds because direction
    // has unit length.
    const float distance = i_Result.m_hitFraction * length;
    const RaycastHit hit{collider, collider->GetAttachedRigidbody(), origin + direction * distance,
                         WorldNormal(i_Result.m_hitNormalLocal, i_NormalInWorld, i_Result.m_collisionObject),
                         distance};
    found = true;
    // Collecting all: keep the full ray length so farther objects are still tested.
    if (all) {
      all->push_back(hit);
      return m_closestHitFraction;
    }
    // Bullet need not report hits in order of distance, hence the comparison. On a tie the first
    // one reported stays.
    if (i_Result.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = i_Result.m_hitFraction;
      // The base class's hasHit reads this field, so it is kept in step with the fraction.
      m_collisionObject = i_Result.m_collisionObject;
      nearest = hit;
    }
    return m_closestHitFraction;
  }
};

// Keeps the closest accepted hit of a moving sphere. Lowering the base's closest fraction also
// lets Bullet skip whatever lies farther along the sweep.
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
  Vector3 origin;
  Vector3 end;
  float radius;
  float length;
  PhysicsQueries::Filter filter;
  RaycastHit nearest;
  bool found = false;

  SweepCollector(const Vector3& i_Origin, const Vector3& i_End, float i_Radius, float i_Length,
                 const PhysicsQueries::Filter& i_Filter)
      : origin(i_Origin), end(i_End), radius(i_Radius), length(i_Length), filter(i_Filter) {}

  bool needsCollision(btBroadphaseProxy* i_Proxy) const override {
    return ProxyMayMatch(i_Proxy, filter.layerMask) &&
           BroadphaseCull::SegmentReaches(*i_Proxy, ToBt(origin), ToBt(end), radius);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& i_Result, bool i_NormalInWorld) override {
    Collider* collider =
        BulletLink::ColliderOf(i_Result.m_hitCollisionObject, ChildIndex(i_Result.m_localShapeInfo));
    // Judged by the sphere's centre alone: a collider that overlaps the sphere at the start but
    // does not contain its centre can still be hit.
    if (!Accepts(collider, filter) || collider->ContainsPoint(origin)) return m_closestHitFraction;
    if (i_Result.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = i_Result.m_hitFraction;
      // Bullet gives a sweep's hit point in world space despite the field's name. The distance is
      // how far the centre travels, not how far away the point is: fraction 0.5 of a length of 10
      // gives 5.
      nearest = {collider, collider->GetAttachedRigidbody(), ToGlm(i_Result.m_hitPointLocal),
                 WorldNormal(i_Result.m_hitNormalLocal, i_NormalInWorld, i_Result.m_hitCollisionObject),
                 i_Result.m_hitFraction * length};
      found = true;
    }
    return m_closestHitFraction;
  }
};

struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe;
  PhysicsQueries::Filter filter;
  std::vector<Collider*>& out;

  OverlapCollector(const btCollisionObject* i_Probe, const PhysicsQueries::Filter& i_Filter,
                   std::vector<Collider*>& o_Out)
      : probe(i_Probe), filter(i_Filter), out(o_Out) {}

  bool needsCollision(btBroadphaseProxy* i_Proxy) const override {
    return ProxyMayMatch(i_Proxy, filter.layerMask);
  }

  btScalar addSingleResult(btManifoldPoint& i_Point, const btCollisionObjectWrapper* i_Wrap0, int,
                           int i_Index0, const btCollisionObjectWrapper* i_Wrap1, int,
                           int i_Index1) override {
    // A positive distance is a gap between the surfaces; exactly touching, at 0, counts as
    // overlap.
    if (i_Point.getDistance() > 0.f) return 0.f;
    // Bullet may pass the pair in either order, so the probe's side is looked up for each point.
    const bool probeFirst = i_Wrap0->getCollisionObject() == probe;
    Collider* collider = probeFirst ? BulletLink::ColliderOf(i_Wrap1->getCollisionObject(), i_Index1)
                                    : BulletLink::ColliderOf(i_Wrap0->getCollisionObject(), i_Index0);
    // One collider can yield several contact points, so it is searched for before being added.
    if (Accepts(collider, filter) && std::find(out.begin(), out.end(), collider) == out.end())
      out.push_back(collider);
    return 0.f;
  }
};

}  // namespace

bool PhysicsQueries::CastRay(const Vector3& i_Origin, const Vector3& i_Direction, float i_MaxDistance,
                             const Filter& i_Filter, RaycastHit* o_Nearest,
                             std::vector<RaycastHit>* o_All) const {
  // The direction must not have zero length, which cannot be normalized.
  const Vector3 direction = glm::normalize(i_Direction);
  RayCollector collector(i_Origin, direction, i_MaxDistance, i_Filter, o_All);
  m_World.rayTest(ToBt(i_Origin), ToBt(i_Origin + direction * i_MaxDistance), collector);
  // On a miss the caller's hit is left as it was.
  if (o_Nearest && collector.found) *o_Nearest = collector.nearest;
  return collector.found;
}

bool PhysicsQueries::Raycast(const Vector3& i_Origin, const Vector3& i_Direction, float i_MaxDistance,
                             const Filter& i_Filter, RaycastHit& o_Hit) const {
  return CastRay(i_Origin, i_Direction, i_MaxDistance, i_Filter, &o_Hit, nullptr);
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(const Vector3& i_Origin, const Vector3& i_Direction,
                                                   float i_MaxDistance, const Filter& i_Filter) const {
  std::vector<RaycastHit> hits;
  CastRay(i_Origin, i_Direction, i_MaxDistance, i_Filter, nullptr, &hits);
  // Equal distances are ordered by id, so the result does not depend on the order in which Bullet
  // visits objects.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& i_L, const RaycastHit& i_R) {
    if (i_L.distance != i_R.distance) return i_L.distance < i_R.distance;
    return i_L.collider->GetId() < i_R.collider->GetId();
  });
  return hits;
}

bool PhysicsQueries::SphereCast(const Vector3& i_Origin, float i_Radius, const Vector3& i_Direction,
                                float i_MaxDistance, const Filter& i_Filter, RaycastHit& o_Hit) const {
  const Vector3 end = i_Origin + glm::normalize(i_Direction) * i_MaxDistance;
  // A zero or negative radius becomes 0.0001, and the same value goes to the shape and to the box
  // cull so that the two agree.
  const float radius = std::max(i_Radius, 1e-4f);
  const btSphereShape sphere(radius);
  const btTransform from(btQuaternion::getIdentity(), ToBt(i_Origin));
  const btTransform to(btQuaternion::getIdentity(), ToBt(end));
  SweepCollector collector(i_Origin, end, radius, i_MaxDistance, i_Filter);
  m_World.convexSweepTest(&sphere, from, to, collector);
  if (collector.found) o_Hit = collector.nearest;
  return collector.found;
}

void PhysicsQueries::OverlapSphere(const Vector3& i_Centre, float i_Radius, const Filter& i_Filter,
                                   std::vector<Collider*>& o_Found) const {
  // Earlier contents are dropped but the capacity stays, so a reused vector seldom allocates.
  o_Found.clear();
  btSphereShape sphere(std::max(i_Radius, 1e-4f));
  btCollisionObject probe;
  // The probe holds just a pointer to the sphere, so the sphere must outlive the test. The probe
  // is never added to the world.
  probe.setCollisionShape(&sphere);
  btTransform pose = btTransform::getIdentity();
  pose.setOrigin(ToBt(i_Centre));
  probe.setWorldTransform(pose);
  OverlapCollector collector(&probe, i_Filter, o_Found);
  m_World.contactTest(&probe, collector);
  // Sorting by id makes the order repeatable.
  std::sort(o_Found.begin(), o_Found.end(),
            [](const Collider* i_L, const Collider* i_R) { return i_L->GetId() < i_R->GetId(); });
}

}  // namespace Engine
