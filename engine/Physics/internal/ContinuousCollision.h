#pragma once

class btCollisionWorld;
class btCollisionObject;
class btVector3;

namespace Engine {

class PairFilter;

// Bullet sweeps fast bodies only when their shape is convex, and ours are compounds, so fast
// bodies are swept here after the step instead, with Bullet's convex sweep test.
namespace ContinuousCollision {

// How much (0..1) of the move from i_From to i_To a sphere of i_Radius carried by i_Body can
// make before it meets a solid surface it is moving into. A sphere that starts on a surface is
// stopped by it only when the move goes into it.
float FreeFraction(btCollisionWorld& i_World, const PairFilter& i_Filter, const btCollisionObject& i_Body,
                   float i_Radius, const btVector3& i_From, const btVector3& i_To);

}  // namespace ContinuousCollision
}  // namespace Engine
