#pragma once

#include <string>
#include <vector>

#include <SDL2/SDL_keycode.h>

#include "engine/Core/Component.h"

namespace BrindleSDKSlim {

// Sends the developer shortcut bound in the settings when its keys are pressed: every key of a
// combination held, the last one pressed this frame.
class ShortcutKeyboardInput : public Engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  struct Binding {
    std::vector<SDL_Keycode> keys;
    std::string action;
  };
  std::vector<Binding> m_Bindings;
};

}  // namespace BrindleSDKSlim
