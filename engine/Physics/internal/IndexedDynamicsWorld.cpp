/*
 * Keeps each listed body's position in its third user index, so removal can go straight to the
 * slot. Both add overloads record it through Prepare, and removal must update it for the body it
 * moves.
 */
#include "engine/Physics/internal/IndexedDynamicsWorld.h"

namespace Engine {

namespace {
constexpr int k_NotListed = -1;
}  // namespace

void IndexedDynamicsWorld::SetWorldGravity(btRigidBody& i_Body) const {
  if (!i_Body.isStaticOrKinematicObject() && !(i_Body.getFlags() & BT_DISABLE_WORLD_GRAVITY))
    i_Body.setGravity(m_gravity);
}

// What Bullet's own add does, with the body's place recorded.
void IndexedDynamicsWorld::Prepare(btRigidBody& i_Body) {
  // Cleared first, so a static body, which returns early, carries no index from an earlier stay.
  i_Body.setUserIndex3(k_NotListed);
  if (i_Body.isStaticObject()) {
    i_Body.setActivationState(ISLAND_SLEEPING);
    return;
  }
  i_Body.setUserIndex3(m_nonStaticRigidBodies.size());
  m_nonStaticRigidBodies.push_back(&i_Body);
}

void IndexedDynamicsWorld::addRigidBody(btRigidBody* i_Body) {
  SetWorldGravity(*i_Body);
  if (!i_Body->getCollisionShape()) return;
  Prepare(*i_Body);
  const bool isDynamic = !(i_Body->isStaticObject() || i_Body->isKinematicObject());
  const int group = isDynamic ? int(btBroadphaseProxy::DefaultFilter) : int(btBroadphaseProxy::StaticFilter);
  // Static and kinematic bodies leave their own group out of the mask, so they never pair with
  // each other.
  const int mask = isDynamic ? int(btBroadphaseProxy::AllFilter)
                             : int(btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  addCollisionObject(i_Body, group, mask);
}

void IndexedDynamicsWorld::addRigidBody(btRigidBody* i_Body, int i_Group, int i_Mask) {
  SetWorldGravity(*i_Body);
  if (!i_Body->getCollisionShape()) return;
  Prepare(*i_Body);
  addCollisionObject(i_Body, i_Group, i_Mask);
}

void IndexedDynamicsWorld::removeRigidBody(btRigidBody* i_Body) {
  const int index = i_Body->getUserIndex3();
  // The slot is checked against the body itself, since a stale index could name another one;
  // otherwise the linear search runs.
  if (index >= 0 && index < m_nonStaticRigidBodies.size() && m_nonStaticRigidBodies[index] == i_Body) {
    btRigidBody* last = m_nonStaticRigidBodies[m_nonStaticRigidBodies.size() - 1];
    // Removing B from [A, B, C, D] moves D to index 1 and leaves [A, D, C].
    m_nonStaticRigidBodies[index] = last;
    last->setUserIndex3(index);
    m_nonStaticRigidBodies.pop_back();
  } else {
    m_nonStaticRigidBodies.remove(i_Body);
  }
  // Comes after the swap, which writes an index back when the body was itself the last.
  i_Body->setUserIndex3(k_NotListed);
  // The base is named outright because the dynamics world's override would call removeRigidBody
  // again.
  btCollisionWorld::removeCollisionObject(i_Body);
}

}  // namespace Engine
