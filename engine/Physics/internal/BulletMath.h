#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/Core/MathTypes.h"

// Conversions between the engine's math types and Bullet's; only physics sources include this.
namespace Engine::BulletMath {

inline btVector3 ToBt(const Vector3& i_V) { return {i_V.x, i_V.y, i_V.z}; }
inline Vector3 ToGlm(const btVector3& i_V) { return {i_V.x(), i_V.y(), i_V.z()}; }
inline btQuaternion ToBt(const Quaternion& i_Q) { return {i_Q.x, i_Q.y, i_Q.z, i_Q.w}; }
inline Quaternion ToGlm(const btQuaternion& i_Q) { return Quaternion(i_Q.w(), i_Q.x(), i_Q.y(), i_Q.z()); }
inline btTransform ToBt(const Vector3& i_Position, const Quaternion& i_Rotation) {
  return btTransform(ToBt(glm::normalize(i_Rotation)), ToBt(i_Position));
}

}  // namespace Engine::BulletMath
