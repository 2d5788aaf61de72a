#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "sdk/DebugPanels/eGameLoopDebugType.h"

namespace BrindleSDKSlim {

// One button of the game-loop debug panel: pressing it down sends its shortcut action.
class GameLoopDebugButton : public Engine::Component {
 public:
  eGameLoopDebugType m_Type = eGameLoopDebugType::Complete;
  Engine::Ref<Engine::Button> m_Button;

  // Finds the button on this object and names the object after the member name of m_Type.
  void SetRefs();
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace BrindleSDKSlim
