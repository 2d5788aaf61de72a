#pragma once

#include <string_view>
#include <vector>

#include "engine/Core/MathTypes.h"

namespace Engine {

class GameObject;
class TransformWatcher;

// Position, rotation and scale relative to the parent, with the ordered children.
// Euler angles are degrees applied z first, then x, then y; a rotation's forward is its +z axis.
// The world pose is cached and recomputed only after this transform or an ancestor changed.
class Transform {
 public:
  explicit Transform(GameObject& i_Owner) : m_Owner(&i_Owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return *m_Owner; }

  // Local space.
  const Vector3& LocalPosition() const { return m_LocalPosition; }
  void SetLocalPosition(const Vector3& i_Position);
  const Quaternion& LocalRotation() const { return m_LocalRotation; }
  void SetLocalRotation(const Quaternion& i_Rotation);
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& i_Degrees);
  const Vector3& LocalScale() const { return m_LocalScale; }
  void SetLocalScale(const Vector3& i_Scale);
  // Translation * rotation * scale relative to the parent.
  Matrix4 LocalMatrix() const;

  // World space.
  const Vector3& Position() const;
  void SetPosition(const Vector3& i_Position);
  const Quaternion& Rotation() const;
  void SetRotation(const Quaternion& i_Rotation);
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& i_Degrees);
  const Vector3& LossyScale() const;
  const Matrix4& LocalToWorldMatrix() const;
  const Matrix4& WorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& i_Local) const;
  Vector3 InverseTransformPoint(const Vector3& i_World) const;
  Vector3 TransformDirection(const Vector3& i_Local) const;

  Vector3 Forward() const;  // +z
  Vector3 Up() const;       // +y
  Vector3 Right() const;    // +x

  void Translate(const Vector3& i_Delta);      // world space
  void Rotate(const Vector3& i_EulerDegrees);  // local space

  // Hierarchy. SetParent keeps the world pose when i_WorldPositionStays.
  Transform* Parent() const { return m_Parent; }
  void SetParent(Transform* i_Parent, bool i_WorldPositionStays = true);
  const std::vector<Transform*>& Children() const { return m_Children; }
  std::size_t ChildCount() const { return m_Children.size(); }
  Transform* GetChild(std::size_t i_Index) const { return m_Children.at(i_Index); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int i_Index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  Transform& Root();
  bool IsChildOf(const Transform& i_Ancestor) const;
  // Depth-first search below this transform (active and inactive), excluding itself.
  Transform* FindDescendant(std::string_view i_Name) const;
  // A direct child by name, or by a "a/b/c" path of direct children.
  Transform* Find(std::string_view i_Path) const;

  // Degrees (z, then x, then y) to a rotation, and back.
  static Quaternion EulerToQuaternion(const Vector3& i_Degrees);
  static Vector3 QuaternionToEuler(const Quaternion& i_Rotation);

 private:
  friend class GameObject;
  friend class Scene;
  friend class TransformWatcher;
  void DetachFromParent();
  // This transform and everything below it must recompute their world pose.
  void MarkWorldDirty();
  void UpdateWorld() const;

  GameObject* m_Owner;
  Vector3 m_LocalPosition{0.f};
  Quaternion m_LocalRotation = glm::identity<Quaternion>();
  Vector3 m_LocalScale{1.f};
  Transform* m_Parent = nullptr;
  std::vector<Transform*> m_Children;

  // The cached world pose. A clean transform always has a clean parent, so marking stops at
  // the first transform that is already dirty.
  mutable bool m_WorldDirty = true;
  mutable bool m_InverseDirty = true;
  mutable Vector3 m_WorldPosition{0.f};
  mutable Quaternion m_WorldRotation = glm::identity<Quaternion>();
  mutable Vector3 m_LossyScale{1.f};
  mutable Matrix4 m_LocalToWorld{1.f};
  mutable Matrix4 m_WorldToLocal{1.f};
  // Who hears of this pose going stale; kept here, so the list goes with the transform. Not part
  // of the pose: watching a transform one only reads is allowed.
  mutable std::vector<TransformWatcher*> m_Watchers;
};

}  // namespace Engine
