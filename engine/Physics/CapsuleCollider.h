#pragma once

#include "engine/Physics/Collider.h"

namespace Engine {

// A capsule along one local axis (0 = x, 1 = y, 2 = z); height is the full length, caps included.
class CapsuleCollider final : public Collider {
 public:
  float GetRadius() const { return m_Radius; }
  void SetRadius(float i_Radius);
  float GetHeight() const { return m_Height; }
  void SetHeight(float i_Height);
  int GetDirection() const { return m_Direction; }
  void SetDirection(int i_Axis);

 protected:
  void BuildShape(std::unique_ptr<btCollisionShape>& io_Shape, const Vector3& i_Scale) const override;

 private:
  float m_Radius = 0.5f;
  float m_Height = 2.f;
  int m_Direction = 1;
};

}  // namespace Engine
