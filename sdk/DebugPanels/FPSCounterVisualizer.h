#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Input/Key.h"
#include "engine/UI/Button.h"

namespace BrindleSDKSlim {

// The frame-rate display's toggle: its button (and its key) shows and hides the display; the
// button exists only in a development build with the debug mode and the FPS counter switch on,
// and the display goes with it.
class FPSCounterVisualizer : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> ToggleButton;
  Engine::Ref<Engine::GameObject> FPSObject;
  Engine::Key m_ToggleKey = Engine::Key::F3;

  // Finds "Toggle Button" and "FPS" below this object.
  void SetRefs();
  void Awake() override;
  void Update() override;

 private:
  void Toggle();
  bool ToggleAllowed() const;

  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace BrindleSDKSlim
