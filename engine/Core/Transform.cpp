/*
 * Stores position, rotation and scale relative to the parent and derives the world values from
 * them on demand. Setters write local values and mark the subtree stale; getters call UpdateWorld
 * when needed, which brings the parents up to date first. World-space setters convert into the
 * parent's space and then use the local ones. SetParent relinks the hierarchy and afterwards tells
 * the scene, which keeps the root list and active flags in step.
 */
#include "engine/Core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/TransformWatcher.h"

namespace Engine {

namespace {

float WrapDegrees(float i_Degrees) {
  float wrapped = std::fmod(i_Degrees, 360.f);
  if (wrapped < 0.f) wrapped += 360.f;
  // Values a hair below 360 come from rounding and read better as 0.
  return wrapped >= 359.9995f ? 0.f : wrapped;
}

// Works per axis, so one zero divisor takes the fallback for that axis alone.
Vector3 SafeDivide(const Vector3& i_Value, const Vector3& i_By, const Vector3& i_Fallback) {
  Vector3 out;
  for (int i = 0; i < 3; ++i) out[i] = i_By[i] != 0.f ? i_Value[i] / i_By[i] : i_Fallback[i];
  return out;
}

}  // namespace

void Transform::SetLocalPosition(const Vector3& i_Position) {
  m_LocalPosition = i_Position;
  MarkWorldDirty();
}

void Transform::SetLocalRotation(const Quaternion& i_Rotation) {
  // Keeps rounding errors from building up over many Rotate calls.
  m_LocalRotation = glm::normalize(i_Rotation);
  MarkWorldDirty();
}

Vector3 Transform::LocalEulerAngles() const { return QuaternionToEuler(m_LocalRotation); }

void Transform::SetLocalEulerAngles(const Vector3& i_Degrees) {
  m_LocalRotation = EulerToQuaternion(i_Degrees);
  MarkWorldDirty();
}

void Transform::SetLocalScale(const Vector3& i_Scale) {
  m_LocalScale = i_Scale;
  MarkWorldDirty();
}

void Transform::MarkWorldDirty() {
  // Stopping here relies on a rule: below a stale transform everything is stale too, because
  // UpdateWorld refreshes a parent before its child is marked fresh. Watchers hence hear of the
  // first change after a refresh, not of each write.
  if (m_WorldDirty) return;
  m_WorldDirty = true;
  m_InverseDirty = true;
  for (TransformWatcher* watcher : m_Watchers) watcher->OnWorldPoseStale();
  for (Transform* child : m_Children) child->MarkWorldDirty();
}

// Translation * rotation * scale, written out: the rotation's columns scaled, the position last.
Matrix4 Transform::LocalMatrix() const {
  const glm::mat3 rotation = glm::mat3_cast(m_LocalRotation);
  Matrix4 local;
  local[0] = Vector4(rotation[0] * m_LocalScale.x, 0.f);
  local[1] = Vector4(rotation[1] * m_LocalScale.y, 0.f);
  local[2] = Vector4(rotation[2] * m_LocalScale.z, 0.f);
  local[3] = Vector4(m_LocalPosition, 1.f);
  return local;
}

// Scale is the component-wise product up the chain (skew from rotated parents is ignored).
void Transform::UpdateWorld() const {
  const Matrix4 local = LocalMatrix();
  if (m_Parent) {
    // This call also refreshes the parent's rotation and scale, which are read straight from its
    // fields below.
    const Matrix4& parent = m_Parent->LocalToWorldMatrix();
    m_WorldPosition = Vector3(parent * Vector4(m_LocalPosition, 1.f));
    m_WorldRotation = m_Parent->m_WorldRotation * m_LocalRotation;
    m_LossyScale = m_Parent->m_LossyScale * m_LocalScale;
    m_LocalToWorld = parent * local;
  } else {
    m_WorldPosition = m_LocalPosition;
    m_WorldRotation = m_LocalRotation;
    m_LossyScale = m_LocalScale;
    m_LocalToWorld = local;
  }
  m_WorldDirty = false;
}

const Vector3& Transform::Position() const {
  if (m_WorldDirty) UpdateWorld();
  return m_WorldPosition;
}

void Transform::SetPosition(const Vector3& i_Position) {
  // With an unrotated, unscaled parent at (10, 0, 0), the world position (12, 0, 0) is stored as
  // (2, 0, 0).
  SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(i_Position) : i_Position);
}

const Quaternion& Transform::Rotation() const {
  if (m_WorldDirty) UpdateWorld();
  return m_WorldRotation;
}

void Transform::SetRotation(const Quaternion& i_Rotation) {
  // World rotation is parent * local, so the parent's inverse has to stand on the left.
  const Quaternion local = m_Parent ? glm::inverse(m_Parent->Rotation()) * i_Rotation : i_Rotation;
  SetLocalRotation(local);
}

Vector3 Transform::EulerAngles() const { return QuaternionToEuler(Rotation()); }

void Transform::SetEulerAngles(const Vector3& i_Degrees) { SetRotation(EulerToQuaternion(i_Degrees)); }

const Vector3& Transform::LossyScale() const {
  if (m_WorldDirty) UpdateWorld();
  return m_LossyScale;
}

const Matrix4& Transform::LocalToWorldMatrix() const {
  if (m_WorldDirty) UpdateWorld();
  return m_LocalToWorld;
}

const Matrix4& Transform::WorldToLocalMatrix() const {
  // The inverse has its own flag because reading a position clears m_WorldDirty without computing
  // the inverse.
  if (m_WorldDirty || m_InverseDirty) {
    m_WorldToLocal = glm::inverse(LocalToWorldMatrix());
    m_InverseDirty = false;
  }
  return m_WorldToLocal;
}

Vector3 Transform::TransformPoint(const Vector3& i_Local) const {
  return Vector3(LocalToWorldMatrix() * Vector4(i_Local, 1.f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& i_World) const {
  return Vector3(WorldToLocalMatrix() * Vector4(i_World, 1.f));
}

// Applies rotation only, so the vector keeps its length whatever the scale.
Vector3 Transform::TransformDirection(const Vector3& i_Local) const { return Rotation() * i_Local; }

Vector3 Transform::Forward() const { return Rotation() * Vector3(0.f, 0.f, 1.f); }
Vector3 Transform::Up() const { return Rotation() * Vector3(0.f, 1.f, 0.f); }
Vector3 Transform::Right() const { return Rotation() * Vector3(1.f, 0.f, 0.f); }

void Transform::Translate(const Vector3& i_Delta) { SetPosition(Position() + i_Delta); }

void Transform::Rotate(const Vector3& i_EulerDegrees) {
  // Multiplying on the right turns about the transform's own axes, while Translate moves along the
  // world's.
  SetLocalRotation(m_LocalRotation * EulerToQuaternion(i_EulerDegrees));
}

void Transform::SetParent(Transform* i_Parent, bool i_WorldPositionStays) {
  if (i_Parent == m_Parent) return;
  // IsChildOf counts a transform as its own child, so this also refuses making it its own parent.
  if (i_Parent && i_Parent->IsChildOf(*this)) {
    Log::Warn("SetParent: '{}' cannot become a child of its own descendant '{}'", m_Owner->GetName(),
              i_Parent->GetGameObject().GetName());
    return;
  }
  // Copies, since the getters return references to cached fields that are overwritten after the
  // move.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();
  DetachFromParent();
  m_Parent = i_Parent;
  if (m_Parent) m_Parent->m_Children.push_back(this);
  // Detaching has marked a former child already, but a former root is still fresh at this point.
  MarkWorldDirty();
  if (i_WorldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 2 under a parent scaled by 4 becomes 0.5. On an axis where the parent's
    // scale is 0 the local scale stays as it was.
    SetLocalScale(m_Parent ? SafeDivide(scale, m_Parent->LossyScale(), m_LocalScale) : scale);
  }
  // Comes last because the scene reads the new parent link to update its roots and active flags.
  m_Owner->GetScene().OnParentChanged(*m_Owner);
}

// Leaves the scene's root list alone; SetParent reports the change itself, and DestroyNow discards
// the object.
void Transform::DetachFromParent() {
  if (!m_Parent) return;
  auto& siblings = m_Parent->m_Children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  m_Parent = nullptr;
  MarkWorldDirty();
}

int Transform::GetSiblingIndex() const {
  if (m_Parent) {
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
  }
  const auto& roots = m_Owner->GetScene().RootObjects();
  return static_cast<int>(std::find(roots.begin(), roots.end(), m_Owner) - roots.begin());
}

void Transform::SetSiblingIndex(int i_Index) {
  auto move = [i_Index](auto& i_List, auto* i_Item) {
    auto it = std::find(i_List.begin(), i_List.end(), i_Item);
    if (it == i_List.end()) return;
    i_List.erase(it);
    // Clamped against the list without the item. Moving A to 2 in A B C D gives B C A D; larger
    // indices end up last, negative ones first.
    const int index = std::clamp(i_Index, 0, static_cast<int>(i_List.size()));
    i_List.insert(i_List.begin() + index, i_Item);
  };
  if (m_Parent)
    move(m_Parent->m_Children, this);
  else
    move(m_Owner->GetScene().m_Roots, m_Owner);
}

void Transform::SetAsLastSibling() {
  // The count includes this transform, so the last place is one less.
  const std::size_t count = m_Parent ? m_Parent->m_Children.size() : m_Owner->GetScene().RootObjects().size();
  SetSiblingIndex(static_cast<int>(count) - 1);
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform& Transform::Root() {
  Transform* t = this;
  while (t->m_Parent) t = t->m_Parent;
  return *t;
}

bool Transform::IsChildOf(const Transform& i_Ancestor) const {
  for (const Transform* t = this; t; t = t->m_Parent)
    if (t == &i_Ancestor) return true;
  return false;
}

// Searches depth first, finishing one child's subtree before the next child, and never tests this
// transform itself.
Transform* Transform::FindDescendant(std::string_view i_Name) const {
  for (Transform* child : m_Children) {
    if (child->m_Owner->GetName() == i_Name) return child;
    if (Transform* found = child->FindDescendant(i_Name)) return found;
  }
  return nullptr;
}

// Follows one name per level: "Arm/Hand" takes the first child called Arm, then its child Hand. If
// that Arm has no Hand the result is null, even when a second Arm has one.
Transform* Transform::Find(std::string_view i_Path) const {
  const Transform* current = this;
  while (current) {
    const std::size_t slash = i_Path.find('/');
    const std::string_view name = i_Path.substr(0, slash);
    Transform* next = nullptr;
    for (Transform* child : current->m_Children)
      if (child->m_Owner->GetName() == name) {
        next = child;
        break;
      }
    if (!next || slash == std::string_view::npos) return next;
    i_Path.remove_prefix(slash + 1);
    current = next;
  }
  return nullptr;
}

Quaternion Transform::EulerToQuaternion(const Vector3& i_Degrees) {
  const Vector3 r = glm::radians(i_Degrees);
  const Quaternion qx = glm::angleAxis(r.x, Vector3(1.f, 0.f, 0.f));
  const Quaternion qy = glm::angleAxis(r.y, Vector3(0.f, 1.f, 0.f));
  const Quaternion qz = glm::angleAxis(r.z, Vector3(0.f, 0.f, 1.f));
  // The rightmost factor acts first: z, then x, then y. QuaternionToEuler depends on this order.
  return qy * qx * qz;
}

// Inverts R = Ry * Rx * Rz: R[1][2] = -sin x, R[0][2] / R[2][2] give y, R[1][0] / R[1][1] give z.
Vector3 Transform::QuaternionToEuler(const Quaternion& i_Rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(i_Rotation));
  auto at = [&m](int i_Row, int i_Col) { return m[i_Col][i_Row]; };  // glm is column-major
  // Rounding can push the value just past 1, where asin would return NaN.
  const float sinX = std::clamp(-at(1, 2), -1.f, 1.f);
  float x = std::asin(sinX);
  float y = 0.f;
  float z = 0.f;
  // Near x = 90 or -90 the terms used for y and z all approach 0 and carry no usable angle. There
  // only a combination of the two is defined: x = 90, y = 30, z = 10 comes back as y = 20, z = 0.
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Gimbal lock: z folds into y.
    y = std::atan2(-at(2, 0), at(0, 0));
  }
  // Negative angles come back as their positive equivalent, so an x of -30 reads as 330.
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

}  // namespace Engine
