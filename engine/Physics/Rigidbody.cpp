/*
 * Couples a Transform to a Bullet rigid body in both directions. Settings live in members and
 * ApplySettings pushes them to Bullet, in a world or not. PrepareStep, run before a step, puts
 * pending moves on the Transform and carries changed poses into Bullet; afterwards NeedsSweep and
 * ClampMotion can shorten a fast body's motion, and WriteBack stores the result in the Transform.
 * The body's origin may sit away from the Transform, so SetBodyPose and TransformPose convert
 * between the two with the offsets LayoutShapes chose. NoteActivation turns changes of Bullet's
 * sleep state into the woke event.
 */
#include "engine/Physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/internal/BulletLink.h"
#include "engine/Physics/internal/BulletMath.h"

namespace Engine {

namespace {

using BulletMath::ToBt;
using BulletMath::ToGlm;

// Bullet treats a mass of 0 as static, so a dynamic body must keep a positive mass.
constexpr float k_MinMass = 1e-7f;
// Bullet's defaults (0.8 m/s, 1 rad/s) would put slow game objects to sleep.
constexpr float k_SleepLinear = 0.05f;
constexpr float k_SleepAngular = 0.05f;

// Bullet damps by v *= (1 - d)^dt; drag means v *= 1 / (1 + drag * dt) per step.
float DragToDamping(float i_Drag, float i_DeltaTime) {
  // Also keeps a zero step length out of the division below. With drag 1 and a step of 0.02 the
  // result is 1 - 1.02^-50, about 0.63; Bullet's (1 - 0.63)^0.02 then gives back about 0.98, which
  // is 1 / 1.02.
  if (i_Drag <= 0.f || i_DeltaTime <= 0.f) return 0.f;
  return 1.f - std::pow(1.f + i_Drag * i_DeltaTime, -1.f / i_DeltaTime);
}

// The collider's Transform relative to the rigidbody's, from local values only, so it stays
// bit-identical while the body moves.
Matrix4 RelativeMatrix(const Transform& i_Collider, const Transform& i_Body) {
  Matrix4 m(1.f);
  // Each ancestor multiplies from the left, and the walk stops before the body's own matrix. A
  // collider on the body's object therefore gives the identity, and the body's own scale is not
  // part of the result.
  for (const Transform* t = &i_Collider; t && t != &i_Body; t = t->Parent()) m = t->LocalMatrix() * m;
  return m;
}

btVector3 Factors(eRigidbodyConstraints i_Set, eRigidbodyConstraints i_X, eRigidbodyConstraints i_Y,
                  eRigidbodyConstraints i_Z) {
  // Bullet multiplies motion by these per-axis factors: FreezePositionY alone gives (1, 0, 1), so
  // only Y is held.
  return {HasFlag(i_Set, i_X) ? 0.f : 1.f, HasFlag(i_Set, i_Y) ? 0.f : 1.f, HasFlag(i_Set, i_Z) ? 0.f : 1.f};
}

}  // namespace

Rigidbody::Rigidbody() : m_Compound(std::make_unique<btCompoundShape>(false)) {
  // The null motion state means poses are read and written on the body directly. Bullet keeps a
  // raw pointer to the compound, which is declared before m_Body and so is destroyed after it.
  btRigidBody::btRigidBodyConstructionInfo info(m_Mass, nullptr, m_Compound.get());
  m_Body = std::make_unique<btRigidBody>(info);
  m_Body->setSleepingThresholds(k_SleepLinear, k_SleepAngular);
  BulletLink::Bind(*m_Body, *this);
  ApplySettings();
}

Rigidbody::~Rigidbody() {
  if (m_World) m_World->RemoveRigidbody(*this, false);
}

void Rigidbody::OnEnable() {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) {
    // m_World stays null here, so pose getters answer from the Transform and disabling has nothing
    // to remove.
    Log::Warn("Rigidbody on '{}': no physics world, the body stays inert", GetName());
    return;
  }
  world->AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
  if (m_World) m_World->RemoveRigidbody(*this, true);
}

void Rigidbody::SetMass(float i_Mass) {
  if (i_Mass < k_MinMass) Log::Warn("Rigidbody on '{}': mass {} raised to {}", GetName(), i_Mass, k_MinMass);
  m_Mass = std::max(i_Mass, k_MinMass);
  ApplySettings();
}

void Rigidbody::SetKinematic(bool i_Kinematic) {
  if (m_Kinematic == i_Kinematic) return;
  m_Kinematic = i_Kinematic;
  m_PoseStale = true;  // the next step hands over the Transform's pose, as it does for a moved one
  // The body's role in the pair filter changes, so it rejoins the broadphase.
  if (m_World)
    m_World->ReplaceRigidbody(*this);
  else
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool i_UseGravity) {
  m_UseGravity = i_UseGravity;
  ApplyGravity();
  // A sleeping body would otherwise hang where it is when gravity is turned on.
  if (i_UseGravity) WakeUp();
}

void Rigidbody::SetDrag(float i_Drag) {
  m_Drag = std::max(i_Drag, 0.f);
  // No step length equals -1, so the next ApplyDamping converts again. RestsUnchanged fails on the
  // same mismatch, so a sleeping body gets its new damping too.
  m_DampingDelta = -1.f;
}

void Rigidbody::SetAngularDrag(float i_Drag) {
  m_AngularDrag = std::max(i_Drag, 0.f);
  m_DampingDelta = -1.f;
}

void Rigidbody::SetConstraints(eRigidbodyConstraints i_Constraints) {
  m_Constraints = i_Constraints;
  ApplySettings();
}

void Rigidbody::SetCollisionDetectionMode(eCollisionDetectionMode i_Mode) {
  m_Detection = i_Mode;
  ApplySettings();
}

Vector3 Rigidbody::GetVelocity() const { return ToGlm(m_Body->getLinearVelocity()); }

void Rigidbody::SetVelocity(const Vector3& i_Velocity) {
  if (!CanMove()) return;
  // The linear factor zeroes frozen axes, which setLinearVelocity would not do by itself.
  m_Body->setLinearVelocity(ToBt(i_Velocity) * m_Body->getLinearFactor());
  m_Body->activate(true);
  NoteActivation();
}

Vector3 Rigidbody::GetAngularVelocity() const { return ToGlm(m_Body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const Vector3& i_Velocity) {
  if (!CanMove()) return;
  m_Body->setAngularVelocity(ToBt(i_Velocity) * m_Body->getAngularFactor());
  m_Body->activate(true);
  NoteActivation();
}

Vector3 Rigidbody::GetPosition() const {
  // In a world the answer comes from Bullet's pose, so a MovePosition still pending, or a
  // Transform edit not yet handed over, does not show.
  if (!m_World) return GetTransform().Position();
  Vector3 position;
  Quaternion rotation;
  TransformPose(position, rotation);
  return position;
}

Quaternion Rigidbody::GetRotation() const {
  if (!m_World) return GetTransform().Rotation();
  Vector3 position;
  Quaternion rotation;
  TransformPose(position, rotation);
  return rotation;
}

void Rigidbody::MovePosition(const Vector3& i_Position) {
  m_PendingPosition = i_Position;
  // Only stored: a later call before the step replaces this one. The flag makes RestsUnchanged
  // fail, so even a resting body is prepared and moved.
  m_HasPending = true;
}

void Rigidbody::MoveRotation(const Quaternion& i_Rotation) {
  m_PendingRotation = i_Rotation;
  m_HasPending = true;
}

void Rigidbody::AddForce(const Vector3& i_Force, eForceMode i_Mode) {
  if (!CanMove()) return;
  const btVector3 force = ToBt(i_Force);
  switch (i_Mode) {
    case eForceMode::Force:
      m_Body->applyCentralForce(force);
      break;
    case eForceMode::Acceleration:
      // Bullet divides the force by the mass, so multiplying by it first cancels out: an
      // acceleration of 10 over a 0.02 step adds 0.2 m/s at any mass.
      m_Body->applyCentralForce(force * m_Mass);
      break;
    case eForceMode::Impulse:
      m_Body->applyCentralImpulse(force);
      break;
    case eForceMode::VelocityChange:
      // Writes the velocity without regard to mass, so frozen axes are masked by hand; Bullet's
      // apply functions use the factor themselves.
      m_Body->setLinearVelocity(m_Body->getLinearVelocity() + force * m_Body->getLinearFactor());
      break;
  }
  m_Body->activate(true);
  NoteActivation();
}

void Rigidbody::AddTorque(const Vector3& i_Torque, eForceMode i_Mode) {
  if (!CanMove()) return;
  const btVector3 torque = ToBt(i_Torque);
  switch (i_Mode) {
    case eForceMode::Force:
      m_Body->applyTorque(torque);
      break;
    // Applied over the coming step, whatever the body's inertia.
    case eForceMode::Acceleration:
      // Calls before the step add up. PrepareStep turns the sum into a velocity change, since the
      // step length is not known here.
      m_PendingAngularAcceleration += i_Torque;
      NotePending();
      break;
    case eForceMode::Impulse:
      m_Body->applyTorqueImpulse(torque);
      break;
    case eForceMode::VelocityChange:
      m_Body->setAngularVelocity(m_Body->getAngularVelocity() + torque * m_Body->getAngularFactor());
      break;
  }
  m_Body->activate(true);
  NoteActivation();
}

void Rigidbody::AddExplosionForce(float i_Force, const Vector3& i_Centre, float i_Radius,
                                  float i_UpwardsModifier, eForceMode i_Mode) {
  if (!CanMove()) return;
  const Vector3 position = GetPosition();
  const float distance = glm::length(position - i_Centre);
  if (i_Radius > 0.f && distance > i_Radius) return;
  // Strength uses the distance to the true centre, while the direction uses the lowered one. With
  // force 100 and radius 10, a body 4 away gets 100 * (1 - 0.4) = 60.
  const float strength = i_Radius > 0.f ? i_Force * (1.f - distance / i_Radius) : i_Force;
  const Vector3 away = position - (i_Centre - Vector3(0.f, i_UpwardsModifier, 0.f));
  const float length = glm::length(away);
  // A body exactly on the lowered centre has no direction to normalise, so it is pushed straight
  // up.
  const Vector3 direction = length > 1e-6f ? away / length : Vector3(0.f, 1.f, 0.f);
  AddForce(direction * strength, i_Mode);
}

void Rigidbody::Sleep() {
  if (!CanMove()) return;
  m_Body->setLinearVelocity(btVector3(0, 0, 0));
  m_Body->setAngularVelocity(btVector3(0, 0, 0));
  m_Body->setActivationState(ISLAND_SLEEPING);
  // Records the rest in m_Awake, without which the next wake would look like no change and woke
  // would not be raised.
  NoteActivation();
}

void Rigidbody::WakeUp() {
  if (!CanMove()) return;
  m_Body->activate(true);
  NoteActivation();
}

void Rigidbody::NoteActivation() {
  // NoteWake has stored the new state before the handlers run, so a handler that wakes this body
  // again does not raise the event a second time.
  if (NoteWake()) woke.Raise();
}

bool Rigidbody::NoteWake() {
  // Kinematic bodies count as not awake, so turning one dynamic is noticed as a wake. Only a full
  // ISLAND_SLEEPING counts as rest, not a body Bullet merely wants to deactivate.
  const bool awake = CanMove() && m_Body->getActivationState() != ISLAND_SLEEPING;
  if (awake == m_Awake) return false;
  m_Awake = awake;
  return awake;
}

bool Rigidbody::IsSleeping() const { return !m_Kinematic && m_Body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::ApplySettings() {
  ApplyMassProperties();
  // Read after ApplyMassProperties, because setMassProps sets or clears Bullet's static flag
  // according to the mass; flags read earlier would write the old bit back.
  int flags = m_Body->getCollisionFlags();
  if (m_Kinematic) {
    m_Body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    m_Body->forceActivationState(DISABLE_DEACTIVATION);
    m_Body->setLinearVelocity(btVector3(0, 0, 0));
    m_Body->setAngularVelocity(btVector3(0, 0, 0));
  } else {
    m_Body->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // Forced because Bullet's plain setActivationState refuses to leave DISABLE_DEACTIVATION; the
    // body could then never sleep.
    if (m_Body->getActivationState() == DISABLE_DEACTIVATION) m_Body->forceActivationState(ACTIVE_TAG);
  }
  using C = eRigidbodyConstraints;
  m_Body->setLinearFactor(Factors(m_Constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
  m_Body->setAngularFactor(
      Factors(m_Constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
  // A compound has one surface: its first solid collider's material stands for all.
  if (!m_ShapeColliders.empty()) m_ShapeColliders.front()->ApplyMaterial(*m_Body);
  // Stays 0 for discrete bodies and those without solid colliders, which NeedsSweep takes as never
  // sweep. The box is measured at the identity pose, so the current rotation does not matter.
  float ccd = 0.f;
  if (m_Detection == eCollisionDetectionMode::Continuous && !m_ShapeColliders.empty()) {
    btVector3 min, max;
    m_Body->getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    ccd = 0.5f * size[size.minAxis()];
  }
  // Sweep once the body moves more than half its thinnest size in a step.
  m_CcdMotionThreshold = 0.5f * ccd;
  // For a body 0.2 thick at its thinnest, ccd is 0.1, so the motion threshold is 0.05 and the
  // swept sphere's radius 0.09, which fits inside the body.
  m_CcdSweptSphereRadius = 0.9f * ccd;
  ApplyGravity();
  NoteActivation();
}

void Rigidbody::ApplyMassProperties() {
  if (m_Kinematic) {
    // Zero mass keeps contacts from pushing the body; m_Mass is untouched and applies again once
    // it is dynamic.
    m_Body->setMassProps(0.f, btVector3(0, 0, 0));
  } else {
    btVector3 inertia(0, 0, 0);
    // Without solid colliders the inertia stays zero, which Bullet reads as infinite: torques do
    // not turn such a body.
    if (!m_ShapeColliders.empty()) m_Body->getCollisionShape()->calculateLocalInertia(m_Mass, inertia);
    m_Body->setMassProps(m_Mass, inertia);
  }
  // setMassProps changes only the local inertia; this refreshes the world-space tensor for the
  // current rotation.
  m_Body->updateInertiaTensor();
}

void Rigidbody::ApplyGravity() {
  const bool falls = m_UseGravity && !m_Kinematic;
  const int flags = m_Body->getFlags();
  // The flag stops the Bullet world from putting its own gravity on a body that should not fall.
  m_Body->setFlags(falls ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
  const Vector3 gravity = falls && m_World ? m_World->GetGravity() : Vector3(0.f);
  m_Body->setGravity(ToBt(gravity));
}

void Rigidbody::ApplyDamping(float i_DeltaTime) {
  // The conversion costs two pow calls, so it is repeated only when the step length or a drag
  // changed.
  if (m_DampingDelta == i_DeltaTime) return;
  m_DampingDelta = i_DeltaTime;
  m_Body->setDamping(DragToDamping(m_Drag, i_DeltaTime), DragToDamping(m_AngularDrag, i_DeltaTime));
}

void Rigidbody::RebuildShapes() {
  const Transform& own = GetTransform();
  const Vector3 position = own.Position();
  const Quaternion rotation = own.Rotation();
  const Quaternion toBody = glm::inverse(rotation);
  for (Collider* c : m_ShapeColliders) {
    const Transform& t = c->GetTransform();
    c->RebuildShape(t.LossyScale());
    // Scale is baked into the shape, so the offset is a plain rotation and translation. With an
    // unrotated body at (5, 0, 0), a collider centre at (5, 1, 0) gives (0, 1, 0).
    c->m_BodyOffsetPosition = toBody * (t.TransformPoint(c->GetCenter()) - position);
    c->m_BodyOffsetRotation = toBody * t.Rotation();
    c->m_SyncedMatrix = RelativeMatrix(t, own);
  }
  // Kept apart from the colliders' matrices, which leave out the body's own scale.
  m_SyncedScale = own.LossyScale();
  LayoutShapes(position, rotation);
}

void Rigidbody::LayoutShapes(const Vector3& i_Position, const Quaternion& i_Rotation) {
  // Compared by object only: this may run from a destructor, with Transforms half torn down.
  m_ShapesOnOwnObject =
      std::all_of(m_ShapeColliders.begin(), m_ShapeColliders.end(),
                  [this](const Collider* i_C) { return &i_C->GetGameObject() == &GetGameObject(); });
  // The compound holds raw shape pointers, so it is emptied even when a lone shape takes over;
  // otherwise it could keep the shape of a detached collider.
  while (m_Compound->getNumChildShapes() > 0)
    m_Compound->removeChildShapeByIndex(m_Compound->getNumChildShapes() - 1);
  if (m_ShapeColliders.size() == 1) {
    // A lone shape avoids the compound, whose pairs allocate whenever they start.
    Collider& only = *m_ShapeColliders.front();
    only.m_CompoundIndex = 0;
    m_OffsetPosition = only.m_BodyOffsetPosition;
    m_OffsetRotation = only.m_BodyOffsetRotation;
    // Bullet's centre of mass is the body's origin, so a lone shape turns about its own centre,
    // while a compound turns about the Transform's position.
    m_Body->setCollisionShape(only.m_Shape.get());
  } else {
    for (std::size_t i = 0; i < m_ShapeColliders.size(); ++i) {
      Collider& c = *m_ShapeColliders[i];
      m_Compound->addChildShape(ToBt(c.m_BodyOffsetPosition, c.m_BodyOffsetRotation), c.m_Shape.get());
      // Children are added in list order to an emptied compound, so the index names the same
      // collider in both.
      c.m_CompoundIndex = int(i);
    }
    m_OffsetPosition = Vector3(0.f);
    m_OffsetRotation = glm::identity<Quaternion>();
    m_Body->setCollisionShape(m_Compound.get());
  }
  // Must follow the new offsets, which SetBodyPose uses: the body's origin may shift while the
  // Transform pose it stands for stays the same. Inertia, material and sweep sizes depend on the
  // shape, so the settings are applied last.
  SetBodyPose(i_Position, i_Rotation, true);
  ApplySettings();
}

void Rigidbody::AttachShape(Collider& i_Collider) {
  m_ShapeColliders.push_back(&i_Collider);
  RebuildShapes();
}

void Rigidbody::DetachShape(Collider& i_Collider) {
  // From cached offsets only: this may run from a destructor, with Transforms half torn down.
  Vector3 position;
  Quaternion rotation;
  // Taken before the erase, while the offsets still match the body's pose; LayoutShapes replaces
  // them, for example when two colliders become one.
  TransformPose(position, rotation);
  std::erase(m_ShapeColliders, &i_Collider);
  LayoutShapes(position, rotation);
}

void Rigidbody::ShapeWorldPose(const Collider& i_Collider, Vector3& o_Position,
                               Quaternion& o_Rotation) const {
  const btTransform& body = m_Body->getWorldTransform();
  o_Position = ToGlm(body.getOrigin());
  o_Rotation = ToGlm(body.getRotation());
  if (m_ShapeColliders.size() == 1) return;
  // The position needs the body's own rotation, so it is computed before the next line turns
  // o_Rotation into the shape's.
  o_Position += o_Rotation * i_Collider.m_BodyOffsetPosition;
  o_Rotation = o_Rotation * i_Collider.m_BodyOffsetRotation;
}

void Rigidbody::TransformPose(Vector3& o_Position, Quaternion& o_Rotation) const {
  const btTransform& body = m_Body->getWorldTransform();
  // The inverse of SetBodyPose, rotation first because the position depends on it. With no
  // rotation and an offset of (0, 1, 0), a body at (5, 1, 0) stands for a Transform at (5, 0, 0).
  o_Rotation = ToGlm(body.getRotation()) * glm::inverse(m_OffsetRotation);
  o_Position = ToGlm(body.getOrigin()) - o_Rotation * m_OffsetPosition;
}

void Rigidbody::SetBodyPose(const Vector3& i_Position, const Quaternion& i_Rotation, bool i_Teleport) {
  const btTransform pose = ToBt(i_Position + i_Rotation * m_OffsetPosition, i_Rotation * m_OffsetRotation);
  m_Body->setWorldTransform(pose);
  // Bullet measures kinematic velocity from the interpolation pose to the world pose. Setting both
  // makes a jump without speed; leaving the old one makes a 0.1 m move in a 0.02 step push at 5
  // m/s.
  if (i_Teleport) m_Body->setInterpolationWorldTransform(pose);
}

void Rigidbody::PlaceAtTransform() {
  const Transform& t = GetTransform();
  SetBodyPose(t.Position(), t.Rotation(), true);
  // Remembering the matrix lets the next PrepareStep see that nothing moved, so it neither places
  // nor wakes the body again.
  m_SyncedMatrix = t.LocalToWorldMatrix();
  m_SyncedLayer = GetGameObject().GetLayer();
}

bool Rigidbody::ShapesOutOfDate() const {
  const Transform& own = GetTransform();
  // A scale change on the body or above it does not show in the relative matrices, so it is tested
  // separately.
  if (own.LossyScale() != m_SyncedScale) return true;
  if (m_ShapesOnOwnObject) return false;
  for (const Collider* c : m_ShapeColliders)
    if (&c->GetTransform() != &own && RelativeMatrix(c->GetTransform(), own) != c->m_SyncedMatrix)
      return true;
  return false;
}

bool Rigidbody::RestsUnchanged(float i_DeltaTime) const {
  // A kinematic body never sleeps in Bullet, but one nothing moved has no new pose to hand over.
  if (m_PoseStale || (!m_Kinematic && m_Body->isActive()) || i_DeltaTime != m_DampingDelta) return false;
  if (m_HasPending) return false;
  if (GetGameObject().GetLayer() != m_SyncedLayer) return false;
  // A collider on a child moves without telling this body's Transform.
  return m_ShapesOnOwnObject;
}

void Rigidbody::NotePending() {
  m_HasPending = m_PendingPosition || m_PendingRotation || m_PendingAngularAcceleration != Vector3(0.f);
}

void Rigidbody::PrepareStep(float i_DeltaTime) {
  ApplyDamping(i_DeltaTime);
  Transform& t = GetTransform();
  if (m_PendingPosition) t.SetPosition(*m_PendingPosition);
  if (m_PendingRotation) t.SetRotation(*m_PendingRotation);
  // Cleared before any woke handler can run below, so a move requested by a handler is kept for
  // the next step.
  m_PendingPosition.reset();
  m_PendingRotation.reset();
  NotePending();  // an angular acceleration left from before it turned kinematic still waits
  if (m_Kinematic) {
    // Bullet derives the kinematic velocity from the previous pose, which is what pushes.
    SetBodyPose(t.Position(), t.Rotation(), false);
    m_PoseStale = false;
    return;
  }
  // Unless told otherwise, the Transform still holds the pose last written or read.
  if (m_PoseStale && t.LocalToWorldMatrix() != m_SyncedMatrix) {
    m_SyncedMatrix = t.LocalToWorldMatrix();
    SetBodyPose(t.Position(), t.Rotation(), true);
    m_Body->activate(true);
    NoteActivation();
  }
  m_PoseStale = false;  // the pose was just read: its next change is told
  if (m_PendingAngularAcceleration != Vector3(0.f)) {
    // An acceleration of 10 rad/s² over 0.02 s adds 0.2 rad/s; the angular factor drops frozen
    // axes.
    const btVector3 change = ToBt(m_PendingAngularAcceleration * i_DeltaTime) * m_Body->getAngularFactor();
    m_Body->setAngularVelocity(m_Body->getAngularVelocity() + change);
    m_PendingAngularAcceleration = Vector3(0.f);
    NotePending();  // the woke handlers may have asked for a move
  }
  // Recorded after any placement above, so NeedsSweep and ClampMotion measure only what the
  // simulation moved.
  m_StepStartOrigin = ToGlm(m_Body->getWorldTransform().getOrigin());
  m_StepStartVelocity = GetVelocity();
}

bool Rigidbody::NeedsSweep() const {
  if (m_Kinematic || m_CcdMotionThreshold <= 0.f || !m_Body->isActive()) return false;
  const Vector3 motion = ToGlm(m_Body->getWorldTransform().getOrigin()) - m_StepStartOrigin;
  // Squared lengths avoid a square root: with a threshold of 0.05, a move of 0.06 gives 0.0036 >
  // 0.0025 and is swept.
  return glm::dot(motion, motion) > m_CcdMotionThreshold * m_CcdMotionThreshold;
}

void Rigidbody::ClampMotion(float i_Fraction) {
  btTransform pose = m_Body->getWorldTransform();
  const Vector3 end = ToGlm(pose.getOrigin());
  // Moving from x = 0 to x = 10 with a fraction of 0.3 ends at 3. Rotation and velocity keep their
  // values from the step. WriteBack has to come later, or the Transform would get the unshortened
  // pose.
  pose.setOrigin(ToBt(m_StepStartOrigin + (end - m_StepStartOrigin) * i_Fraction));
  m_Body->setWorldTransform(pose);
  m_Body->setInterpolationWorldTransform(pose);
}

void Rigidbody::WriteBack() {
  if (m_Kinematic || !m_Body->isActive()) return;
  Vector3 position;
  Quaternion rotation;
  TransformPose(position, rotation);
  Transform& t = GetTransform();
  t.SetPosition(position);
  t.SetRotation(rotation);
  // Read back from the Transform instead of built from Bullet's pose, so the exact comparison in
  // PrepareStep is not upset by rounding.
  m_SyncedMatrix = t.LocalToWorldMatrix();
  m_PoseStale = false;  // our own write, read back
}

}  // namespace Engine
