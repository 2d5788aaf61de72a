#pragma once

#include "engine/Core/Component.h"
#include "sdk/Foundation/ExecutionOrder.h"

namespace BrindleSDKSlim {

// Wakes first and fixes the process locale so that numbers format the same everywhere.
class CultureInfoManager : public Engine::Component {
 public:
  int GetExecutionOrder() const override { return eExecutionOrderBase::CultureInfoManager; }
  void Awake() override;
};

}  // namespace BrindleSDKSlim
