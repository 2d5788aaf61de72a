#include "engine/Physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/internal/BulletHeap.h"
#include "engine/Physics/internal/BulletLink.h"
#include "engine/Physics/internal/BulletMath.h"
#include "engine/Physics/internal/ContactTracker.h"
#include "engine/Physics/internal/ContinuousCollision.h"
#include "engine/Physics/internal/IndexedDynamicsWorld.h"
#include "engine/Physics/internal/PairFilter.h"
#include "engine/Physics/internal/PhysicsQueries.h"
#include "engine/Physics/internal/PreallocatedSolver.h"

namespace Engine {

namespace {

using BulletMath::ToBt;

// Pairs bounce as the bouncier side and rub with the mean of both frictions.
btScalar CombineRestitution(const btCollisionObject* i_A, const btCollisionObject* i_B) {
  return std::max(i_A->getRestitution(), i_B->getRestitution());
}
btScalar CombineFriction(const btCollisionObject* i_A, const btCollisionObject* i_B) {
  return 0.5f * (i_A->getFriction() + i_B->getFriction());
}

bool ValidDirection(const Vector3& i_Direction, const char* i_Query) {
  const float length = glm::length(i_Direction);
  if (length > 1e-6f && std::isfinite(length)) return true;
  Log::Warn("Physics::{}: direction has no length, no hit", i_Query);
  return false;
}

// Bullet's pools of contact manifolds and pair algorithms hold 4 096 of each (some 4 MB) from the
// start. A level has a few hundred pairs at its busiest; past the pools Bullet takes blocks from
// the engine's free lists, which keep them for the next pair.
constexpr int k_PooledPairs = 512;

std::unique_ptr<btDefaultCollisionConfiguration> MakeConfiguration() {
  BulletHeap::Install();  // before Bullet's first allocation
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = k_PooledPairs;
  info.m_defaultMaxCollisionAlgorithmPoolSize = k_PooledPairs;
  return std::make_unique<btDefaultCollisionConfiguration>(info);
}

float QueryLength(float i_MaxDistance) {
  return std::clamp(i_MaxDistance, 0.f, PhysicsWorld::k_MaxQueryDistance);
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : m_Configuration(MakeConfiguration()),
      m_SphereBox(std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>()),
      m_BoxSphere(std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>()),
      m_Dispatcher(std::make_unique<btCollisionDispatcher>(m_Configuration.get())),
      // The tree broadphase: no fixed capacity or extent, and an object joins it in
      // logarithmic time, so a level of any size loads in time linear in its bodies.
      m_Broadphase(std::make_unique<btDbvtBroadphase>()),
      m_Solver(std::make_unique<PreallocatedSolver>()),
      m_Filter(std::make_unique<PairFilter>()),
      m_Dynamics(std::make_unique<IndexedDynamicsWorld>(m_Dispatcher.get(), m_Broadphase.get(),
                                                        m_Solver.get(), m_Configuration.get())),
      m_Tracker(std::make_unique<ContactTracker>()),
      m_Queries(std::make_unique<PhysicsQueries>(*m_Dynamics)) {
  UseExactSphereBoxTest();
  m_Dynamics->setGravity(ToBt(m_Gravity));
  // Static objects are moved by hand and their boxes refreshed then, not every step.
  m_Dynamics->setForceUpdateAllAabbs(false);
  m_Dynamics->getPairCache()->setOverlapFilterCallback(m_Filter.get());
  gCalculateCombinedRestitutionCallback = &CombineRestitution;
  gCalculateCombinedFrictionCallback = &CombineFriction;
  m_CollisionMasks.fill(LayerMask::k_Everything);
}

PhysicsWorld::~PhysicsWorld() {
  // Components may outlive this world: take their Bullet objects out and forget them quietly.
  while (!m_Rigidbodies.empty()) RemoveRigidbody(*m_Rigidbodies.back(), false);
  while (!m_Colliders.empty()) RemoveCollider(*m_Colliders.back(), false);
}

void PhysicsWorld::UseExactSphereBoxTest() {
  // Bullet leaves its exact sphere-box test off and meets these pairs with GJK. Beside a long
  // box, such as a level's border, GJK's normal tilts, and Bullet's sign check, which compares
  // the shapes' centres, then flips it: contacts that pull a ball into the border and pin it.
  m_BoxSphere->m_swapped = true;
  m_Dispatcher->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, m_SphereBox.get());
  m_Dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, m_BoxSphere.get());
  // The same for pair queries, which the sweep of fast bodies makes.
  m_Dispatcher->registerClosestPointsCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                                m_SphereBox.get());
  m_Dispatcher->registerClosestPointsCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                                m_BoxSphere.get());
}

PhysicsWorld* PhysicsWorld::Current() {
  World* world = World::CurrentOrNull();
  return world ? world->GetSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::AfterFixedUpdate(World& i_World) { Step(i_World.GetTime().fixedDeltaTime); }

void PhysicsWorld::Step(float i_DeltaTime) {
  if (i_DeltaTime <= 0.f) return;
  SyncBeforeStep(i_DeltaTime);
  // No sub-steps: the frame loop already runs fixed steps.
  m_Dynamics->stepSimulation(i_DeltaTime, 0);
  AfterStep();
  m_Tracker->Collect(*m_Dispatcher);
  m_Tracker->Deliver();
}

void PhysicsWorld::SetGravity(const Vector3& i_Gravity) {
  m_Gravity = i_Gravity;
  m_Dynamics->setGravity(ToBt(i_Gravity));
  // Bullet only updates awake bodies; sleeping ones must feel the change too.
  for (Rigidbody* body : m_Rigidbodies) {
    body->ApplyGravity();
    body->WakeUp();
  }
}

void PhysicsWorld::IgnoreLayerCollision(int i_A, int i_B, bool i_Ignore) {
  if (!Layers::IsValid(i_A) || !Layers::IsValid(i_B)) {
    Log::Warn("Physics::IgnoreLayerCollision: layers {} and {} must be 0..31", i_A, i_B);
    return;
  }
  auto set = [&](int i_Row, int i_Column) {
    if (i_Ignore)
      m_CollisionMasks[i_Row] &= ~(1u << i_Column);
    else
      m_CollisionMasks[i_Row] |= 1u << i_Column;
  };
  set(i_A, i_B);
  set(i_B, i_A);
  RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int i_A, int i_B) const {
  if (!Layers::IsValid(i_A) || !Layers::IsValid(i_B)) return false;
  return (m_CollisionMasks[i_A] & (1u << i_B)) == 0;
}

std::uint32_t PhysicsWorld::GetCollisionMask(int i_Layer) const {
  return Layers::IsValid(i_Layer) ? m_CollisionMasks[i_Layer] : 0u;
}

bool PhysicsWorld::Raycast(const Vector3& i_Origin, const Vector3& i_Direction, RaycastHit& o_Hit,
                           float i_MaxDistance, std::uint32_t i_LayerMask, bool i_HitTriggers) const {
  if (!ValidDirection(i_Direction, "Raycast")) return false;
  return m_Queries->Raycast(i_Origin, i_Direction, QueryLength(i_MaxDistance), {i_LayerMask, i_HitTriggers},
                            o_Hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& i_Origin, const Vector3& i_Direction,
                                                 float i_MaxDistance, std::uint32_t i_LayerMask,
                                                 bool i_HitTriggers) const {
  if (!ValidDirection(i_Direction, "RaycastAll")) return {};
  return m_Queries->RaycastAll(i_Origin, i_Direction, QueryLength(i_MaxDistance),
                               {i_LayerMask, i_HitTriggers});
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& i_Centre, float i_Radius,
                                                   std::uint32_t i_LayerMask, bool i_HitTriggers) const {
  std::vector<Collider*> found;
  OverlapSphere(i_Centre, i_Radius, found, i_LayerMask, i_HitTriggers);
  return found;
}

std::size_t PhysicsWorld::OverlapSphere(const Vector3& i_Centre, float i_Radius,
                                        std::vector<Collider*>& o_Found, std::uint32_t i_LayerMask,
                                        bool i_HitTriggers) const {
  m_Queries->OverlapSphere(i_Centre, i_Radius, {i_LayerMask, i_HitTriggers}, o_Found);
  return o_Found.size();
}

bool PhysicsWorld::SphereCast(const Vector3& i_Origin, float i_Radius, const Vector3& i_Direction,
                              RaycastHit& o_Hit, float i_MaxDistance, std::uint32_t i_LayerMask,
                              bool i_HitTriggers) const {
  if (!ValidDirection(i_Direction, "SphereCast")) return false;
  return m_Queries->SphereCast(i_Origin, i_Radius, i_Direction, QueryLength(i_MaxDistance),
                               {i_LayerMask, i_HitTriggers}, o_Hit);
}

// --- registration ---------------------------------------------------------------------------

// The registries keep each entry's index in the entry, so leaving takes constant time: the last
// entry moves into the gap. The steps hand Bullet the stand-alone colliders in this order.
template <typename T>
void PhysicsWorld::Enlist(std::vector<T*>& io_List, T& i_Item, std::size_t T::*i_Index) {
  i_Item.*i_Index = io_List.size();
  io_List.push_back(&i_Item);
}

template <typename T>
void PhysicsWorld::Unlist(std::vector<T*>& io_List, T& i_Item, std::size_t T::*i_Index) {
  T* last = io_List.back();
  io_List[i_Item.*i_Index] = last;
  last->*i_Index = i_Item.*i_Index;
  io_List.pop_back();
}

void PhysicsWorld::AddCollider(Collider& i_Collider) {
  i_Collider.m_World = this;
  Enlist(m_Colliders, i_Collider, &Collider::m_WorldIndex);
  Place(i_Collider);
}

void PhysicsWorld::RemoveCollider(Collider& i_Collider, bool i_Notify) {
  Unplace(i_Collider);
  m_Tracker->Forget(i_Collider, i_Notify);
  Unlist(m_Colliders, i_Collider, &Collider::m_WorldIndex);
  i_Collider.m_World = nullptr;
}

void PhysicsWorld::ReplaceCollider(Collider& i_Collider) {
  // Its pairs stay on record: the next step tells whether they still touch.
  Unplace(i_Collider);
  Place(i_Collider);
}

void PhysicsWorld::AddRigidbody(Rigidbody& i_Body) {
  i_Body.m_World = this;
  Enlist(m_Rigidbodies, i_Body, &Rigidbody::m_WorldIndex);
  // Room for every body to wake in one step, so a step never allocates.
  if (m_Woken.capacity() < m_Rigidbodies.capacity()) m_Woken.reserve(m_Rigidbodies.capacity());
  i_Body.Watch(i_Body.GetTransform());
  i_Body.m_PoseStale = true;
  i_Body.PlaceAtTransform();
  i_Body.ApplySettings();
  AddBody(i_Body);
  // Colliders that were static, or waiting for this body, now move with it. They can only be
  // on its object or below it.
  for (Collider* c : i_Body.GetGameObject().GetComponentsInChildren<Collider>(true)) {
    if (c->m_World != this || c->FindRigidbody() != &i_Body) continue;
    Unplace(*c);
    Place(*c);
  }
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& i_Body, bool i_Notify) {
  RemoveBody(i_Body);
  i_Body.m_World = nullptr;
  i_Body.Unwatch(i_Body.GetTransform());
  Unlist(m_Rigidbodies, i_Body, &Rigidbody::m_WorldIndex);
  // Its colliders leave with it and wait, still registered, for it to return. They are listed
  // first, as exit handlers may change the body's list; a handler removing another body stacks
  // its own list above this one, so the list is walked by index and popped at the end.
  const std::size_t first = m_Detaching.size();
  m_Detaching.insert(m_Detaching.end(), i_Body.m_Colliders.begin(), i_Body.m_Colliders.end());
  const std::size_t last = m_Detaching.size();
  for (std::size_t i = first; i < last; ++i) {
    Collider& c = *m_Detaching[i];
    Unplace(c);
    m_Tracker->Forget(c, i_Notify);
  }
  m_Detaching.resize(first);
}

void PhysicsWorld::ReplaceRigidbody(Rigidbody& i_Body) {
  RemoveBody(i_Body);
  i_Body.ApplySettings();
  AddBody(i_Body);
}

void PhysicsWorld::Place(Collider& i_Collider) {
  Rigidbody* body = i_Collider.FindRigidbody();
  if (body && !body->IsInWorld()) return;  // waits for its rigidbody
  if (!body || i_Collider.IsTrigger() || i_Collider.IsQueryOnly()) {
    PlaceStandalone(i_Collider, body);
    return;
  }
  i_Collider.m_Rigidbody = body;
  i_Collider.m_Placement = Collider::ePlacement::Compound;
  body->m_Colliders.push_back(&i_Collider);
  body->AttachShape(i_Collider);
  RefreshBody(*body);
}

void PhysicsWorld::PlaceStandalone(Collider& i_Collider, Rigidbody* i_Body) {
  const Transform& t = i_Collider.GetTransform();
  i_Collider.RebuildShape(t.LossyScale());
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(i_Collider.m_Shape.get());
  BulletLink::Bind(*object, i_Collider);
  i_Collider.ApplyMaterial(*object);
  // Triggers on a body follow it as kinematic objects; everything else here is static and
  // sleeps, so Bullet neither refreshes its box nor pairs it with other sleepers.
  int flags = i_Body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (i_Collider.IsTrigger() || i_Collider.IsQueryOnly()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  object->forceActivationState(i_Body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  object->setWorldTransform(i_Collider.PoseFromTransform());
  i_Collider.m_SyncedMatrix = t.LocalToWorldMatrix();
  i_Collider.m_SyncedLayer = i_Collider.GetGameObject().GetLayer();
  i_Collider.Watch(t);
  i_Collider.m_PoseStale = false;
  Enlist(m_Standalone, i_Collider, &Collider::m_StandaloneIndex);
  i_Collider.m_Object = std::move(object);
  i_Collider.m_Rigidbody = i_Body;
  i_Collider.m_Placement = Collider::ePlacement::Standalone;
  if (i_Body) i_Body->m_Colliders.push_back(&i_Collider);
  AddObject(i_Collider);
  if (!i_Body && !i_Collider.IsQueryOnly()) {
    btVector3 min, max;
    i_Collider.m_Object->getCollisionShape()->getAabb(i_Collider.m_Object->getWorldTransform(), min, max);
    WakeBodiesTouching(min, max);
  }
}

void PhysicsWorld::Unplace(Collider& i_Collider) {
  Rigidbody* body = i_Collider.m_Rigidbody;
  switch (i_Collider.m_Placement) {
    case Collider::ePlacement::Standalone:
      m_Dynamics->removeCollisionObject(i_Collider.m_Object.get());
      i_Collider.m_Object.reset();
      i_Collider.Unwatch(i_Collider.GetTransform());
      Unlist(m_Standalone, i_Collider, &Collider::m_StandaloneIndex);
      break;
    case Collider::ePlacement::Compound:
      body->DetachShape(i_Collider);
      if (body->IsInWorld()) RefreshBody(*body);
      break;
    case Collider::ePlacement::None:
      return;
  }
  if (body) std::erase(body->m_Colliders, &i_Collider);
  i_Collider.m_Rigidbody = nullptr;
  i_Collider.m_Placement = Collider::ePlacement::None;
  i_Collider.m_CompoundIndex = -1;
}

void PhysicsWorld::AddBody(Rigidbody& i_Body) {
  const int layer = i_Body.GetGameObject().GetLayer();
  i_Body.m_SyncedLayer = layer;
  m_Dynamics->addRigidBody(i_Body.m_Body.get(), FilterGroup(layer), FilterMask(layer));
  m_Dynamics->updateSingleAabb(i_Body.m_Body.get());
  KeepTreeBalanced();
  i_Body.ApplyGravity();
}

void PhysicsWorld::RemoveBody(Rigidbody& i_Body) { m_Dynamics->removeRigidBody(i_Body.m_Body.get()); }

void PhysicsWorld::ReaddBody(Rigidbody& i_Body) {
  RemoveBody(i_Body);
  AddBody(i_Body);
}

void PhysicsWorld::RefreshBody(Rigidbody& i_Body) {
  // The same proxy with a new shape: its box is refreshed and its pairs drop their collision
  // algorithms, to be made again for the new shape. Cheaper than leaving and rejoining, which
  // would also move the body to the end of Bullet's lists.
  btRigidBody& body = *i_Body.m_Body;
  m_Dynamics->updateSingleAabb(&body);
  if (btBroadphaseProxy* proxy = body.getBroadphaseHandle())
    m_Dynamics->getPairCache()->cleanProxyFromPairs(proxy, m_Dispatcher.get());
  i_Body.ApplyGravity();
}

void PhysicsWorld::AddObject(Collider& i_Collider) {
  const int layer = i_Collider.m_SyncedLayer;
  // A query-only volume collides with no layer: no pair is ever made with it.
  const int mask = i_Collider.IsQueryOnly() ? 0 : FilterMask(layer);
  m_Dynamics->addCollisionObject(i_Collider.m_Object.get(), FilterGroup(layer), mask);
  // The stored box includes the contact margin from the first step on.
  m_Dynamics->updateSingleAabb(i_Collider.m_Object.get());
  KeepTreeBalanced();
}

void PhysicsWorld::KeepTreeBalanced() {
  // The tree only rebalances a little each step, and objects added in a row (a level being
  // built, in order down the column) make it a deep chain, every insertion slower than the last.
  // Rebuilt whenever as many objects have joined as it held, it stays shallow at a cost spread
  // thin over the joins.
  const int held = m_Dynamics->getNumCollisionObjects();
  if (++m_JoinedSinceBalance < std::max(k_MinRebalanceJoins, held)) return;
  m_JoinedSinceBalance = 0;
  static_cast<btDbvtBroadphase&>(*m_Broadphase).optimize();
}

int PhysicsWorld::FilterGroup(int i_Layer) const {
  return int(1u << (Layers::IsValid(i_Layer) ? i_Layer : 0));
}

int PhysicsWorld::FilterMask(int i_Layer) const {
  return int(m_CollisionMasks[Layers::IsValid(i_Layer) ? i_Layer : 0]);
}

void PhysicsWorld::RefilterAll() {
  // Bullet consults the filter only when a pair first overlaps, so everything rejoins.
  for (Rigidbody* body : m_Rigidbodies) ReaddBody(*body);
  for (Collider* c : m_Colliders) {
    if (c->m_Placement != Collider::ePlacement::Standalone) continue;
    m_Dynamics->removeCollisionObject(c->m_Object.get());
    AddObject(*c);
  }
}

// --- per step -------------------------------------------------------------------------------

void PhysicsWorld::SyncBeforeStep(float i_DeltaTime) {
  for (Rigidbody* body : m_Rigidbodies) {
    // Most of a level sleeps: a sleeper nothing touched costs one look.
    if (body->RestsUnchanged(i_DeltaTime)) continue;
    if (body->ShapesOutOfDate()) {
      body->RebuildShapes();
      RefreshBody(*body);
    } else if (body->GetGameObject().GetLayer() != body->m_SyncedLayer) {
      ReaddBody(*body);
    }
    body->PrepareStep(i_DeltaTime);
  }
  // After the bodies, so triggers riding on them follow this step's pose; in the order of the
  // registry, which is the order Bullet has always been handed them in.
  m_Moved.clear();
  for (Collider* c : m_Standalone)
    if (c->m_PoseStale || c->GetGameObject().GetLayer() != c->m_SyncedLayer) m_Moved.push_back(c);
  std::sort(m_Moved.begin(), m_Moved.end(),
            [](const Collider* i_A, const Collider* i_B) { return i_A->m_WorldIndex < i_B->m_WorldIndex; });
  for (Collider* c : m_Moved) SyncStandalone(*c);
}

void PhysicsWorld::SyncStandalone(Collider& i_Collider) {
  const Transform& t = i_Collider.GetTransform();
  const Matrix4 matrix = t.LocalToWorldMatrix();
  i_Collider.m_PoseStale = false;  // the pose was just read: its next change is told
  const int layer = i_Collider.GetGameObject().GetLayer();
  if (matrix == i_Collider.m_SyncedMatrix && layer == i_Collider.m_SyncedLayer) return;
  btCollisionObject& object = *i_Collider.m_Object;
  btVector3 oldMin, oldMax;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), oldMin, oldMax);

  const Vector3 scale = t.LossyScale();
  const bool reshape = scale != i_Collider.m_SyncedScale;
  if (reshape) {
    i_Collider.RebuildShape(scale);
    object.setCollisionShape(i_Collider.m_Shape.get());
  }
  object.setWorldTransform(i_Collider.PoseFromTransform());
  i_Collider.m_SyncedMatrix = matrix;
  if (reshape || layer != i_Collider.m_SyncedLayer) {
    // A new shape or filter: rejoin the broadphase so cached pairs are rebuilt.
    m_Dynamics->removeCollisionObject(&object);
    i_Collider.m_SyncedLayer = layer;
    AddObject(i_Collider);
  } else {
    m_Dynamics->updateSingleAabb(&object);
  }
  if (i_Collider.m_Rigidbody || i_Collider.IsQueryOnly()) return;
  btVector3 newMin, newMax;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), newMin, newMax);
  oldMin.setMin(newMin);
  oldMax.setMax(newMax);
  WakeBodiesTouching(oldMin, oldMax);
}

void PhysicsWorld::WakeBodiesTouching(const btVector3& i_Min, const btVector3& i_Max) {
  // Asks the broadphase, so placing many static colliders beside many bodies stays linear.
  struct Waker final : btBroadphaseAabbCallback {
    btVector3 min, max;
    bool process(const btBroadphaseProxy* i_Proxy) override {
      const auto* object = static_cast<const btCollisionObject*>(i_Proxy->m_clientObject);
      const bool isBody = object && object->getUserIndex() == BulletLink::k_Rigidbody;
      Rigidbody* body = isBody ? BulletLink::RigidbodyOf(object) : nullptr;
      if (!body || !body->IsSleeping()) return true;
      btVector3 bodyMin, bodyMax;
      body->m_Body->getAabb(bodyMin, bodyMax);
      if (TestAabbAgainstAabb2(bodyMin, bodyMax, min, max)) body->WakeUp();
      return true;
    }
  } waker;
  waker.min = i_Min;
  waker.max = i_Max;
  m_Broadphase->aabbTest(i_Min, i_Max, waker);
}

// One walk: only bodies Bullet moved have work. A sweep reads Bullet's poses and a write-back
// only the Transforms, so each body is swept and written back before the next is looked at.
// Bodies the step woke hear of it after the walk, as their handlers may change the world's lists.
void PhysicsWorld::AfterStep() {
  m_Woken.clear();
  for (Rigidbody* body : m_Rigidbodies) {
    if (body->NoteWake()) m_Woken.push_back(body);
    if (!body->CanMove() || !body->m_Body->isActive()) continue;
    if (body->NeedsSweep()) {
      const float fraction = ContinuousCollision::FreeFraction(
          *m_Dynamics, *m_Filter, *body->m_Body, body->m_CcdSweptSphereRadius, ToBt(body->m_StepStartOrigin),
          body->m_Body->getWorldTransform().getOrigin());
      if (fraction < 1.f) body->ClampMotion(fraction);
    }
    body->WriteBack();
  }
  for (Rigidbody* body : m_Woken) body->woke.Raise();
}

}  // namespace Engine
