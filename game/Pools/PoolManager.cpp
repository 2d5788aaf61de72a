/*
 * Fills the pool definitions from the configuration before the base class awakes, but only when
 * none are set already.
 */
#include "game/Pools/PoolManager.h"

#include "game/Pools/PoolsConfig.h"

namespace Popfall {

PoolManager& PoolManager::Instance() { return dynamic_cast<PoolManager&>(PoolManagerBase::Instance()); }

void PoolManager::OnAwakeEvent() {
  if (PoolItemsDefinition.empty()) PoolItemsDefinition = PoolsConfig::Instance().Pools;
  PoolManagerBase::OnAwakeEvent();
}

}  // namespace Popfall
