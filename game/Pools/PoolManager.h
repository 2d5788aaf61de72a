#pragma once

#include "sdk/Pools/PoolManagerBase.h"

namespace Popfall {

// The game's pools, configured from the shipped pool configuration unless the scene set one.
class PoolManager : public BrindleSDKSlim::PoolManagerBase {
 public:
  static PoolManager& Instance();

 protected:
  void OnAwakeEvent() override;
};

}  // namespace Popfall
