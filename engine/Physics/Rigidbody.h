#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/TransformWatcher.h"

class btCompoundShape;
class btRigidBody;

namespace Engine {

class Collider;
class PhysicsWorld;

enum class eForceMode {
  Force,           // force/mass over the step
  Acceleration,    // force over the step, mass ignored
  Impulse,         // instant velocity change of force/mass
  VelocityChange,  // instant velocity change of force
};

enum class eCollisionDetectionMode { Discrete, Continuous };

enum class eRigidbodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr eRigidbodyConstraints operator|(eRigidbodyConstraints i_A, eRigidbodyConstraints i_B) {
  return eRigidbodyConstraints(std::uint32_t(i_A) | std::uint32_t(i_B));
}
constexpr bool HasFlag(eRigidbodyConstraints i_Set, eRigidbodyConstraints i_Flag) {
  return (std::uint32_t(i_Set) & std::uint32_t(i_Flag)) == std::uint32_t(i_Flag);
}

// A simulated body. Its colliders are the enabled colliders on its object and descendants that
// have no nearer rigidbody. Dynamic bodies write their pose to the Transform after each step;
// kinematic ones follow the Transform (or MovePosition) and are never moved by contacts.
class Rigidbody final : public Component, private TransformWatcher {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float GetMass() const { return m_Mass; }
  void SetMass(float i_Mass);
  bool IsKinematic() const { return m_Kinematic; }
  void SetKinematic(bool i_Kinematic);
  bool GetUseGravity() const { return m_UseGravity; }
  void SetUseGravity(bool i_UseGravity);
  float GetDrag() const { return m_Drag; }
  void SetDrag(float i_Drag);
  float GetAngularDrag() const { return m_AngularDrag; }
  void SetAngularDrag(float i_Drag);
  eRigidbodyConstraints GetConstraints() const { return m_Constraints; }
  void SetConstraints(eRigidbodyConstraints i_Constraints);
  eCollisionDetectionMode GetCollisionDetectionMode() const { return m_Detection; }
  void SetCollisionDetectionMode(eCollisionDetectionMode i_Mode);

  Vector3 GetVelocity() const;
  void SetVelocity(const Vector3& i_Velocity);  // ignored while kinematic
  Vector3 GetAngularVelocity() const;           // radians per second
  void SetAngularVelocity(const Vector3& i_Velocity);
  // The velocity before the last step's contacts were solved: the speed of an impact.
  Vector3 ImpactVelocity() const { return m_StepStartVelocity; }
  Vector3 GetPosition() const;
  Quaternion GetRotation() const;

  // Moves the body at the next step: kinematic bodies sweep there (pushing what they meet),
  // dynamic ones are placed there.
  void MovePosition(const Vector3& i_Position);
  void MoveRotation(const Quaternion& i_Rotation);

  void AddForce(const Vector3& i_Force, eForceMode i_Mode = eForceMode::Force);
  void AddTorque(const Vector3& i_Torque, eForceMode i_Mode = eForceMode::Force);
  // Pushes away from i_Centre (lowered by i_UpwardsModifier) with strength falling linearly
  // to 0 at i_Radius; a radius of 0 reaches everywhere at full strength.
  void AddExplosionForce(float i_Force, const Vector3& i_Centre, float i_Radius,
                         float i_UpwardsModifier = 0.f, eForceMode i_Mode = eForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  bool IsInWorld() const { return m_World != nullptr; }
  // Raised when the body starts to move under the simulation: woken from sleep (by a step, a
  // force, a move) or made dynamic. What has nothing to do while it rests waits for this.
  Event<> woke;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  friend class BulletLink;

  // Bullet-side upkeep, driven by PhysicsWorld.
  void ApplySettings();  // mass, flags, factors and gravity flag onto the body
  void ApplyMassProperties();
  void ApplyGravity();
  void ApplyDamping(float i_DeltaTime);
  // Shapes: one solid collider is the body's shape itself (the body then sits at the shape's
  // pose, offset from the Transform); several go into a compound.
  void RebuildShapes();                                                        // from the Transforms
  void LayoutShapes(const Vector3& i_Position, const Quaternion& i_Rotation);  // from cached offsets
  void AttachShape(Collider& i_Collider);
  void DetachShape(Collider& i_Collider);
  // The pose of a solid collider's shape in the world.
  void ShapeWorldPose(const Collider& i_Collider, Vector3& o_Position, Quaternion& o_Rotation) const;
  // The Transform pose the body's pose stands for, and the body pose for a Transform pose.
  void TransformPose(Vector3& o_Position, Quaternion& o_Rotation) const;
  void SetBodyPose(const Vector3& i_Position, const Quaternion& i_Rotation, bool i_Teleport);
  void PlaceAtTransform();
  bool ShapesOutOfDate() const;
  // Asleep (or kinematic), unmoved and unchanged since the last step: nothing to hand Bullet
  // before the next.
  bool RestsUnchanged(float i_DeltaTime) const;
  void NotePending();  // after the pending moves or angular acceleration changed
  void OnWorldPoseStale() override { m_PoseStale = true; }
  void PrepareStep(float i_DeltaTime);
  void WriteBack();
  bool NeedsSweep() const;             // moved further than the continuous-detection threshold this step
  void ClampMotion(float i_Fraction);  // keeps only that part of this step's move
  bool CanMove() const { return m_Body && !m_Kinematic; }
  // After anything that may have woken or stilled the body: raises `woke` once per wake.
  void NoteActivation();
  // The same without raising: true when the body has woken since last noted.
  bool NoteWake();

  std::unique_ptr<btCompoundShape> m_Compound;
  std::unique_ptr<btRigidBody> m_Body;
  std::vector<Collider*> m_Colliders;       // every attached collider, triggers included
  std::vector<Collider*> m_ShapeColliders;  // solid colliders; compound children by index
  bool m_ShapesOnOwnObject = true;          // none of them sits on a descendant
  Vector3 m_OffsetPosition{0.f};            // the body's pose relative to the Transform's
  Quaternion m_OffsetRotation = glm::identity<Quaternion>();
  PhysicsWorld* m_World = nullptr;
  std::size_t m_WorldIndex = 0;  // place in the world's list while in it

  Matrix4 m_SyncedMatrix{0.f};  // Transform as last written or read
  Vector3 m_SyncedScale{0.f};
  int m_SyncedLayer = -1;
  bool m_PoseStale = true;      // the Transform moved since it was last written or read
  bool m_Awake = false;         // dynamic and not asleep, as last noted
  float m_DampingDelta = -1.f;  // step length the damping was converted for
  std::optional<Vector3> m_PendingPosition;
  std::optional<Quaternion> m_PendingRotation;
  Vector3 m_PendingAngularAcceleration{0.f};
  bool m_HasPending = false;  // any of the three above, for the steps' quick look
  Vector3 m_StepStartOrigin{0.f};
  Vector3 m_StepStartVelocity{0.f};  // before the solver, for the impact speed of new contacts
  float m_CcdMotionThreshold = 0.f;
  float m_CcdSweptSphereRadius = 0.f;

  float m_Mass = 1.f;
  float m_Drag = 0.f;
  float m_AngularDrag = 0.05f;
  bool m_Kinematic = false;
  bool m_UseGravity = true;
  eRigidbodyConstraints m_Constraints = eRigidbodyConstraints::None;
  eCollisionDetectionMode m_Detection = eCollisionDetectionMode::Discrete;
};

}  // namespace Engine
