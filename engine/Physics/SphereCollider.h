#pragma once

#include "engine/Physics/Collider.h"

namespace Engine {

// A sphere; a non-uniform scale uses its largest axis.
class SphereCollider final : public Collider {
 public:
  float GetRadius() const { return m_Radius; }
  void SetRadius(float i_Radius);

 protected:
  void BuildShape(std::unique_ptr<btCollisionShape>& io_Shape, const Vector3& i_Scale) const override;

 private:
  float m_Radius = 0.5f;
};

}  // namespace Engine
