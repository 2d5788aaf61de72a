#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace Engine {

// Bullet's sequential impulse solver with its scratch pools reserved up front, so a round with
// many simultaneous contacts does not grow them step by step.
class PreallocatedSolver final : public btSequentialImpulseConstraintSolver {
 public:
  static constexpr int k_Bodies = 512;
  static constexpr int k_Contacts = 1024;

  PreallocatedSolver();
};

}  // namespace Engine
