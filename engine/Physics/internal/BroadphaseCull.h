#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <LinearMath/btAabbUtil2.h>

namespace Engine::BroadphaseCull {

// Whether a segment thickened by i_Radius can reach the proxy's box: ray and sweep queries
// cull by box here before Bullet's narrow tests.
inline bool SegmentReaches(const btBroadphaseProxy& i_Proxy, const btVector3& i_From, const btVector3& i_To,
                           btScalar i_Radius) {
  const btVector3 pad(i_Radius, i_Radius, i_Radius);
  btScalar param = 1.f;
  btVector3 normal;
  return btRayAabb(i_From, i_To, i_Proxy.m_aabbMin - pad, i_Proxy.m_aabbMax + pad, param, normal);
}

}  // namespace Engine::BroadphaseCull
