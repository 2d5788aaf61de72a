#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace BrindleSDKSlim {

// The game-loop debug panel: shown while the game is idle or playing and the debug switch asks
// for it; its switch button folds and unfolds the game-loop buttons, its hide button turns the
// switch off for the rest of the run ("Toggle GameLoop Buttons" turns it on again).
class GameLoopDebugButtonManager : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> SwitchButtonsState;
  Engine::Ref<Engine::Button> HideButton;
  Engine::Ref<Engine::Text> SwitchButtonsStateText;
  Engine::Ref<Engine::GameObject> ButtonsParent;

  void SetButtonsState(bool i_State) { m_ShowButtons = i_State; }
  bool ButtonsShown() const { return m_ShowButtons; }

  // Finds "Switch Buttons State", "Hide Button", its "Text" and "Buttons" below this object.
  void SetRefs();
  void Awake() override { SetRefs(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool m_ShowButtons = false;  // the panel starts folded
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace BrindleSDKSlim
