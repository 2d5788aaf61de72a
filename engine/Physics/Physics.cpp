/*
 * Forwards static calls to the physics world of the current World. The world is looked up afresh
 * on every call, so no pointer is kept from one call to the next and a change of World needs no
 * handling here. A missing world is logged under the call's name and answered with false, zero or
 * an empty result. Checking directions and limiting distances is left to PhysicsWorld.
 */
#include "engine/Physics/Physics.h"

#include "engine/Core/Log.h"

namespace Engine {

namespace {

// Null both when there is no current World and when that World has no PhysicsWorld system, so
// callers test the result before using it.
PhysicsWorld* Require(const char* i_Call) {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) Log::Warn("Physics::{}: no physics world, skipped", i_Call);
  return world;
}

}  // namespace

bool Physics::Raycast(const Vector3& i_Origin, const Vector3& i_Direction, float i_MaxDistance,
                      std::uint32_t i_LayerMask, RaycastHit& o_Hit, bool i_HitTriggers) {
  PhysicsWorld* world = Require("Raycast");
  // Without a world the && stops here and o_Hit keeps whatever the caller had in it.
  return world && world->Raycast(i_Origin, i_Direction, o_Hit, i_MaxDistance, i_LayerMask, i_HitTriggers);
}

bool Physics::Raycast(const Vector3& i_Origin, const Vector3& i_Direction, RaycastHit& o_Hit,
                      float i_MaxDistance, std::uint32_t i_LayerMask) {
  // Passes no trigger flag, so the other overload's default applies and triggers count as hits.
  return Raycast(i_Origin, i_Direction, i_MaxDistance, i_LayerMask, o_Hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& i_Origin, const Vector3& i_Direction,
                                            float i_MaxDistance, std::uint32_t i_LayerMask,
                                            bool i_HitTriggers) {
  PhysicsWorld* world = Require("RaycastAll");
  if (!world) return {};
  return world->RaycastAll(i_Origin, i_Direction, i_MaxDistance, i_LayerMask, i_HitTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& i_Centre, float i_Radius,
                                              std::uint32_t i_LayerMask, bool i_HitTriggers) {
  PhysicsWorld* world = Require("OverlapSphere");
  if (!world) return {};
  return world->OverlapSphere(i_Centre, i_Radius, i_LayerMask, i_HitTriggers);
}

std::size_t Physics::OverlapSphere(const Vector3& i_Centre, float i_Radius, std::vector<Collider*>& o_Found,
                                   std::uint32_t i_LayerMask, bool i_HitTriggers) {
  // Emptied before the world is looked up, so a caller reusing the vector finds no colliders of an
  // earlier query beside a returned 0.
  o_Found.clear();
  PhysicsWorld* world = Require("OverlapSphere");
  return world ? world->OverlapSphere(i_Centre, i_Radius, o_Found, i_LayerMask, i_HitTriggers) : 0;
}

bool Physics::SphereCast(const Vector3& i_Origin, float i_Radius, const Vector3& i_Direction,
                         RaycastHit& o_Hit, float i_MaxDistance, std::uint32_t i_LayerMask,
                         bool i_HitTriggers) {
  PhysicsWorld* world = Require("SphereCast");
  return world &&
         world->SphereCast(i_Origin, i_Radius, i_Direction, o_Hit, i_MaxDistance, i_LayerMask, i_HitTriggers);
}

void Physics::IgnoreLayerCollision(int i_A, int i_B, bool i_Ignore) {
  // The world makes every body and stand-alone collider rejoin the broadphase after a valid
  // change, so this costs more the fuller the level is; best called during setup.
  if (PhysicsWorld* world = Require("IgnoreLayerCollision")) world->IgnoreLayerCollision(i_A, i_B, i_Ignore);
}

bool Physics::GetIgnoreLayerCollision(int i_A, int i_B) {
  PhysicsWorld* world = Require("GetIgnoreLayerCollision");
  // False also stands for a missing world, so it does not prove that the two layers collide.
  return world && world->GetIgnoreLayerCollision(i_A, i_B);
}

Vector3 Physics::GetGravity() {
  PhysicsWorld* world = Require("GetGravity");
  // A caller cannot tell this fallback from a world whose gravity really is zero.
  return world ? world->GetGravity() : Vector3(0.f);
}

void Physics::SetGravity(const Vector3& i_Gravity) {
  if (PhysicsWorld* world = Require("SetGravity")) world->SetGravity(i_Gravity);
}

}  // namespace Engine
