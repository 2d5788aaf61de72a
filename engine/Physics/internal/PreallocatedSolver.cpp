#include "engine/Physics/internal/PreallocatedSolver.h"

namespace Engine {

PreallocatedSolver::PreallocatedSolver() {
  m_tmpSolverBodyPool.reserve(k_Bodies);
  m_tmpSolverContactConstraintPool.reserve(k_Contacts);
  // Up to two friction directions per contact.
  m_tmpSolverContactFrictionConstraintPool.reserve(2 * k_Contacts);
  m_orderTmpConstraintPool.reserve(k_Contacts);
  m_orderFrictionConstraintPool.reserve(2 * k_Contacts);
}

}  // namespace Engine
