#pragma once

#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Input/Key.h"

namespace BrindleSDKSlim {

// Sends the developer shortcut bound in the settings when its keys are pressed: every key of a
// combination held, the last one pressed this frame.
class ShortcutKeyboardInput : public Engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  struct Binding {
    std::vector<Engine::Key> keys;
    std::string action;
  };
  std::vector<Binding> m_Bindings;
};

}  // namespace BrindleSDKSlim
