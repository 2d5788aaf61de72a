#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Core/MathTypes.h"
#include "engine/Core/World.h"
#include "engine/Physics/Layers.h"
#include "engine/Physics/RaycastHit.h"

class btDefaultCollisionConfiguration;
struct btCollisionAlgorithmCreateFunc;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
class btVector3;

namespace Engine {

class Collider;
class Rigidbody;
class ContactTracker;
class PairFilter;
class PhysicsQueries;

// The Bullet world of one World. Each fixed step: Transform edits go to Bullet, one step of
// exactly the fixed delta runs, dynamic poses go back to their Transforms, then contact and
// trigger notifications are delivered.
class PhysicsWorld final : public WorldSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The physics of World::Current(); null when there is none.
  static PhysicsWorld* Current();

  void AfterFixedUpdate(World& i_World) override;
  void Step(float i_DeltaTime);

  Vector3 GetGravity() const { return m_Gravity; }
  void SetGravity(const Vector3& i_Gravity);

  // The collision matrix: symmetric, every pair collides until told otherwise.
  void IgnoreLayerCollision(int i_A, int i_B, bool i_Ignore = true);
  bool GetIgnoreLayerCollision(int i_A, int i_B) const;
  std::uint32_t GetCollisionMask(int i_Layer) const;

  static constexpr float k_MaxQueryDistance = 1000.f;
  static constexpr float k_Infinity = std::numeric_limits<float>::infinity();

  // Nearest hit along the ray. The ray ignores colliders that contain its origin.
  bool Raycast(const Vector3& i_Origin, const Vector3& i_Direction, RaycastHit& o_Hit,
               float i_MaxDistance = k_Infinity,
               std::uint32_t i_LayerMask = LayerMask::k_DefaultRaycastLayers,
               bool i_HitTriggers = true) const;
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(const Vector3& i_Origin, const Vector3& i_Direction,
                                     float i_MaxDistance = k_Infinity,
                                     std::uint32_t i_LayerMask = LayerMask::k_DefaultRaycastLayers,
                                     bool i_HitTriggers = true) const;
  // Colliders touching or inside the sphere, in creation order.
  std::vector<Collider*> OverlapSphere(const Vector3& i_Centre, float i_Radius,
                                       std::uint32_t i_LayerMask = LayerMask::k_Everything,
                                       bool i_HitTriggers = true) const;
  // The same into o_Found (its contents replaced, its storage kept), for callers that query
  // every step; returns how many were found.
  std::size_t OverlapSphere(const Vector3& i_Centre, float i_Radius, std::vector<Collider*>& o_Found,
                            std::uint32_t i_LayerMask = LayerMask::k_Everything,
                            bool i_HitTriggers = true) const;
  // Nearest collider met by a sphere swept along the ray (colliders holding its start centre
  // are skipped).
  bool SphereCast(const Vector3& i_Origin, float i_Radius, const Vector3& i_Direction, RaycastHit& o_Hit,
                  float i_MaxDistance = k_Infinity,
                  std::uint32_t i_LayerMask = LayerMask::k_DefaultRaycastLayers,
                  bool i_HitTriggers = true) const;

 private:
  friend class Collider;
  friend class Rigidbody;

  template <typename T>
  static void Enlist(std::vector<T*>& io_List, T& i_Item, std::size_t T::*i_Index);
  template <typename T>
  static void Unlist(std::vector<T*>& io_List, T& i_Item, std::size_t T::*i_Index);

  // Registration, driven by the components' enable and disable.
  void AddCollider(Collider& i_Collider);
  void RemoveCollider(Collider& i_Collider, bool i_Notify);
  void ReplaceCollider(Collider& i_Collider);
  void AddRigidbody(Rigidbody& i_Body);
  void RemoveRigidbody(Rigidbody& i_Body, bool i_Notify);
  void ReplaceRigidbody(Rigidbody& i_Body);

  void Place(Collider& i_Collider);
  void Unplace(Collider& i_Collider);
  void PlaceStandalone(Collider& i_Collider, Rigidbody* i_Body);
  void AddBody(Rigidbody& i_Body);
  void RemoveBody(Rigidbody& i_Body);
  void ReaddBody(Rigidbody& i_Body);    // leaves and rejoins: pairs filtered anew
  void RefreshBody(Rigidbody& i_Body);  // keeps its pairs, rebuilds their algorithms
  void AddObject(Collider& i_Collider);  // its own object, on its synced layer
  void KeepTreeBalanced();
  int FilterGroup(int i_Layer) const;
  int FilterMask(int i_Layer) const;
  void RefilterAll();

  void UseExactSphereBoxTest();
  void SyncBeforeStep(float i_DeltaTime);
  void SyncStandalone(Collider& i_Collider);
  void WakeBodiesTouching(const btVector3& i_Min, const btVector3& i_Max);
  void AfterStep();  // fast bodies swept, poses written back

  std::unique_ptr<btDefaultCollisionConfiguration> m_Configuration;
  std::unique_ptr<btCollisionAlgorithmCreateFunc> m_SphereBox;  // both orders of the pair
  std::unique_ptr<btCollisionAlgorithmCreateFunc> m_BoxSphere;
  std::unique_ptr<btCollisionDispatcher> m_Dispatcher;
  std::unique_ptr<btBroadphaseInterface> m_Broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> m_Solver;
  std::unique_ptr<PairFilter> m_Filter;  // outlives the Bullet world that calls it
  std::unique_ptr<btDiscreteDynamicsWorld> m_Dynamics;
  std::unique_ptr<ContactTracker> m_Tracker;
  std::unique_ptr<PhysicsQueries> m_Queries;

  std::array<std::uint32_t, Layers::k_Count> m_CollisionMasks;
  std::vector<Collider*> m_Colliders;     // registered
  std::vector<Collider*> m_Standalone;    // placed with an object of their own
  std::vector<Collider*> m_Moved;         // of those, the ones a step must look at again
  std::vector<Rigidbody*> m_Rigidbodies;  // in the world
  std::vector<Rigidbody*> m_Woken;        // by the last step, told after it
  std::vector<Collider*> m_Detaching;     // colliders of the bodies being removed, kept for reuse
  Vector3 m_Gravity{0.f, -9.81f, 0.f};
  static constexpr int k_MinRebalanceJoins = 256;
  int m_JoinedSinceBalance = 0;  // objects that joined the broadphase since its last rebuild
};

}  // namespace Engine
