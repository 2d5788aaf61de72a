#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "sdk/Analytics/Module.h"

namespace BrindleSDKSlim {

// The ordered list of service modules the analytics manager drives.
class ModuleManager : public Engine::Component {
 public:
  const std::vector<Engine::Ref<Module>>& Modules() const { return m_Modules; }
  void AddModule(Module& i_Module) { m_Modules.emplace_back(&i_Module); }
  void Validate(bool /*i_AnalyticsEnabled*/) const {}

 private:
  std::vector<Engine::Ref<Module>> m_Modules;
};

}  // namespace BrindleSDKSlim
