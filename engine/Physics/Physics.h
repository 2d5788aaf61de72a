/*
 * Offers ray, sphere and overlap queries and the global collision settings without the caller
 * holding a PhysicsWorld. Queries take a layer mask, and triggers count unless a call turns them
 * off. Results point at colliders of the current world. The settings belong to that world too, so
 * they must be made again for a new one.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Core/MathTypes.h"
#include "engine/Physics/Layers.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/RaycastHit.h"

namespace Engine {

class Collider;

// Static access to the current world's physics. Without a PhysicsWorld every call logs once
// per call and answers "nothing".
class Physics {
 public:
  // No ray is truly endless: the world clamps query lengths to 0..k_MaxQueryDistance, so a
  // negative distance becomes 0.
  static constexpr float k_Infinity = PhysicsWorld::k_Infinity;

  // The overloads differ in whether the distance or the hit comes third; only this one can leave
  // triggers out.
  static bool Raycast(const Vector3& i_Origin, const Vector3& i_Direction, float i_MaxDistance,
                      std::uint32_t i_LayerMask, RaycastHit& o_Hit, bool i_HitTriggers = true);
  static bool Raycast(const Vector3& i_Origin, const Vector3& i_Direction, RaycastHit& o_Hit,
                      float i_MaxDistance = k_Infinity,
                      std::uint32_t i_LayerMask = LayerMask::k_DefaultRaycastLayers);
  static std::vector<RaycastHit> RaycastAll(const Vector3& i_Origin, const Vector3& i_Direction,
                                            float i_MaxDistance = k_Infinity,
                                            std::uint32_t i_LayerMask = LayerMask::k_DefaultRaycastLayers,
                                            bool i_HitTriggers = true);
  // The default mask takes in every layer, IgnoreRaycast included, unlike the ray and sphere
  // casts, whose default clears bit 2.
  static std::vector<Collider*> OverlapSphere(const Vector3& i_Centre, float i_Radius,
                                              std::uint32_t i_LayerMask = LayerMask::k_Everything,
                                              bool i_HitTriggers = true);
  // Into o_Found, reusing its storage; returns how many were found.
  static std::size_t OverlapSphere(const Vector3& i_Centre, float i_Radius, std::vector<Collider*>& o_Found,
                                   std::uint32_t i_LayerMask = LayerMask::k_Everything,
                                   bool i_HitTriggers = true);
  // The direction must be finite and longer than 1e-6; otherwise the world logs a warning and
  // reports no hit.
  static bool SphereCast(const Vector3& i_Origin, float i_Radius, const Vector3& i_Direction,
                         RaycastHit& o_Hit, float i_MaxDistance = k_Infinity,
                         std::uint32_t i_LayerMask = LayerMask::k_DefaultRaycastLayers,
                         bool i_HitTriggers = true);

  // Works both ways: ignoring 8 and 14 clears bit 14 in layer 8's mask and bit 8 in layer 14's.
  // Passing false sets both bits again.
  static void IgnoreLayerCollision(int i_A, int i_B, bool i_Ignore = true);
  static bool GetIgnoreLayerCollision(int i_A, int i_B);
  static Vector3 GetGravity();
  // Also wakes sleeping bodies, so that resting ones feel the new pull.
  static void SetGravity(const Vector3& i_Gravity);
};

}  // namespace Engine
