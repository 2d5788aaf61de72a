#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/MathTypes.h"
#include "engine/Physics/RaycastHit.h"

class btCollisionWorld;

namespace Engine {

class Collider;

// Ray, sphere-sweep and overlap queries against a Bullet world, filtered by layer mask and the
// trigger flag. Rays and sweeps skip colliders that hold their start point.
class PhysicsQueries {
 public:
  struct Filter {
    std::uint32_t layerMask;
    bool hitTriggers;
  };

  explicit PhysicsQueries(btCollisionWorld& i_World) : m_World(i_World) {}

  // i_Direction need not be unit length; i_MaxDistance must be finite.
  bool Raycast(const Vector3& i_Origin, const Vector3& i_Direction, float i_MaxDistance,
               const Filter& i_Filter, RaycastHit& o_Hit) const;
  std::vector<RaycastHit> RaycastAll(const Vector3& i_Origin, const Vector3& i_Direction, float i_MaxDistance,
                                     const Filter& i_Filter) const;
  bool SphereCast(const Vector3& i_Origin, float i_Radius, const Vector3& i_Direction, float i_MaxDistance,
                  const Filter& i_Filter, RaycastHit& o_Hit) const;
  // Replaces o_Found's contents, keeping its storage.
  void OverlapSphere(const Vector3& i_Centre, float i_Radius, const Filter& i_Filter,
                     std::vector<Collider*>& o_Found) const;

 private:
  // Collects hits along a ray: the nearest, or all of them when o_All is given.
  bool CastRay(const Vector3& i_Origin, const Vector3& i_Direction, float i_MaxDistance,
               const Filter& i_Filter, RaycastHit* o_Nearest, std::vector<RaycastHit>* o_All) const;

  btCollisionWorld& m_World;
};

}  // namespace Engine
