#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Text.h"

namespace BrindleSDKSlim {

// Shows the frame rate of the sampler's last window, "FPS 60", on the text of its object.
class FPSCounterDisplay : public Engine::Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Text> m_Text;
  int m_Shown = -1;
};

}  // namespace BrindleSDKSlim
