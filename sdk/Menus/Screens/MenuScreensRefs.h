#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "sdk/Foundation/ExecutionOrder.h"

namespace BrindleSDKSlim {

class MenuScreenBase;

// The registry of the screens below its object, each under the name of its class. It registers
// itself with the menu manager when it wakes and never changes afterwards.
class MenuScreensRefs : public Engine::Component {
 public:
  // Filled only by the developer command below.
  std::vector<Engine::Ref<MenuScreenBase>> ScreensList;
  std::map<std::string, Engine::Ref<MenuScreenBase>> MenuScreenList;

  int GetExecutionOrder() const override { return eExecutionOrderBase::MenuScreenRef; }
  void Awake() override;

  // The first screen registered under a name wins.
  void AddScreen(const std::string& i_Name, MenuScreenBase& i_MenuScreenBase);
  // The screen registered under i_Name, or null.
  MenuScreenBase* FindScreen(const std::string& i_Name) const;

  // Developer commands: refill ScreensList from the screens on this object's direct children,
  // and hide every screen of it.
  void FillScreensList();
  void HideScreensList();
};

}  // namespace BrindleSDKSlim
