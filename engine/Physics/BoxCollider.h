#pragma once

#include "engine/Physics/Collider.h"

namespace Engine {

// An oriented box of the given full size in the object's local space.
class BoxCollider final : public Collider {
 public:
  const Vector3& GetSize() const { return m_Size; }
  void SetSize(const Vector3& i_Size);

 protected:
  void BuildShape(std::unique_ptr<btCollisionShape>& io_Shape, const Vector3& i_Scale) const override;

 private:
  Vector3 m_Size{1.f};
};

}  // namespace Engine
