#pragma once

#include <cstdint>
#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/TransformWatcher.h"
#include "engine/Math/Bounds.h"
#include "engine/Physics/PhysicMaterial.h"

class btCollisionShape;
class btCollisionObject;
class btTransform;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

// Base of the shapes. A collider moves with the nearest Rigidbody on its object or an ancestor;
// without one it is static. It is in the physics world while it is active and enabled (and its
// rigidbody too). Transform scale applies to the shape.
class Collider : public Component, private TransformWatcher {
 public:
  Collider();
  ~Collider() override;

  bool IsTrigger() const { return m_IsTrigger; }
  void SetIsTrigger(bool i_IsTrigger);
  // A volume that only answers queries (raycasts, overlaps, bounds): it never pairs with
  // bodies, so it costs the simulation nothing and raises no collision or trigger events.
  bool IsQueryOnly() const { return m_QueryOnly; }
  void SetQueryOnly(bool i_QueryOnly);
  const Vector3& GetCenter() const { return m_Center; }
  void SetCenter(const Vector3& i_Center);
  const PhysicMaterial& GetMaterial() const { return m_Material; }
  void SetMaterial(const PhysicMaterial& i_Material);

  // The rigidbody this collider moves with; null for a static collider.
  Rigidbody* GetAttachedRigidbody() const;
  // World-space box around the shape; empty at the object's position while out of the world.
  Bounds GetBounds() const;
  // True when the point lies inside (or on) the shape; false while out of the world.
  bool ContainsPoint(const Vector3& i_World) const;
  bool IsInWorld() const { return m_Placement != ePlacement::None; }
  // Stable creation-order id; orders contact pairs deterministically.
  std::uint64_t GetId() const { return m_Id; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Makes io_Shape the Bullet shape for the current size parameters at the given (absolute)
  // world scale, reusing the shape already there when it has the right type.
  virtual void BuildShape(std::unique_ptr<btCollisionShape>& io_Shape, const Vector3& i_Scale) const = 0;
  // Subclasses call this when a size parameter changes.
  void OnShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  friend class ContactTracker;
  friend class BulletLink;

  enum class ePlacement { None, Standalone, Compound };

  Rigidbody* FindRigidbody() const;
  void RebuildShape(const Vector3& i_Scale);
  // Where the shape sits according to the Transform: centre offset applied, scale excluded.
  btTransform PoseFromTransform() const;
  // Where the shape sits in the physics world right now.
  btTransform ShapeWorldTransform() const;
  void ApplyMaterial(btCollisionObject& i_Object) const;
  // A collider with an object of its own watches its Transform, so a step looks again only at
  // those that moved.
  void OnWorldPoseStale() override { m_PoseStale = true; }

  PhysicsWorld* m_World = nullptr;   // set while registered (active and enabled)
  std::size_t m_WorldIndex = 0;      // place in the world's list while registered
  std::size_t m_StandaloneIndex = 0;  // place in the world's list of own objects while placed so
  Rigidbody* m_Rigidbody = nullptr;  // set while placed with a rigidbody
  ePlacement m_Placement = ePlacement::None;
  int m_CompoundIndex = -1;
  // Pose relative to the rigidbody's Transform, kept for rebuilding without Transforms.
  Vector3 m_BodyOffsetPosition{0.f};
  Quaternion m_BodyOffsetRotation = glm::identity<Quaternion>();
  std::unique_ptr<btCollisionShape> m_Shape;
  std::unique_ptr<btCollisionObject> m_Object;  // own object when static or a trigger
  // What the Bullet side was last built from, to notice Transform edits.
  Matrix4 m_SyncedMatrix{0.f};
  Vector3 m_SyncedScale{0.f};
  int m_SyncedLayer = -1;
  bool m_PoseStale = false;  // own object: the Transform moved since it was last read

  std::uint64_t m_Id;
  bool m_IsTrigger = false;
  bool m_QueryOnly = false;
  Vector3 m_Center{0.f};
  PhysicMaterial m_Material;
};

}  // namespace Engine
