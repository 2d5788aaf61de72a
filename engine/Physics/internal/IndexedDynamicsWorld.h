#pragma once

#include <btBulletDynamicsCommon.h>

namespace Engine {

// Bullet's dynamics world with constant-time body removal. Bullet finds a leaving body in its
// list of moving bodies by a linear search, so taking out or re-adding every body of a large
// world costs time quadratic in its size; here each body keeps its place in the list (in its
// third user index) and the last body takes the leaving one's place.
class IndexedDynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void addRigidBody(btRigidBody* i_Body) override;
  void addRigidBody(btRigidBody* i_Body, int i_Group, int i_Mask) override;
  void removeRigidBody(btRigidBody* i_Body) override;

 private:
  void SetWorldGravity(btRigidBody& i_Body) const;
  void Prepare(btRigidBody& i_Body);
};

}  // namespace Engine
