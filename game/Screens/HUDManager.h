#pragma once

#include "engine/Core/Event.h"
#include "sdk/Menus/HUD/HUDManagerBase.h"

namespace Popfall {

// The game's HUD: the input area's presses are the game's touch-down and touch-up. While a
// level-end screen is up the HUD sits above the screens, so the money counter is not under their
// dim and the reward's coins are seen to land; its input area then lets presses through to the
// screen's buttons.
class HUDManager : public BrindleSDKSlim::HUDManagerBase {
 public:
  bool IsAboveScreens() const { return m_AboveScreens; }

 protected:
  void OnEnableEvent() override;
  void OnDisableEvent() override;
  void InputDown() override;
  void InputUp() override;

 private:
  void SetAboveScreens(bool i_Above);

  bool m_AboveScreens = false;
  Engine::SubscriptionSet m_LevelEndSubscriptions;
};

}  // namespace Popfall
