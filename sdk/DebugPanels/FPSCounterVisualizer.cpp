/*
 * Opens and closes the frame-rate display by button or key. Awake finds both objects and hooks the
 * click to Toggle; Update checks every frame whether the build and debug settings allow the
 * toggle, and reads the key only if they do.
 */
#include "sdk/DebugPanels/FPSCounterVisualizer.h"

#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Platform.h"
#include "sdk/Config/GameConfigBase.h"

namespace BrindleSDKSlim {

void FPSCounterVisualizer::SetRefs() {
  Engine::GameObject* toggle = GetGameObject().FindDescendant("Toggle Button");
  ToggleButton = Engine::Ref<Engine::Button>(toggle ? toggle->GetComponent<Engine::Button>() : nullptr);
  FPSObject = Engine::Ref<Engine::GameObject>(GetGameObject().FindDescendant("FPS"));
}

void FPSCounterVisualizer::Awake() {
  SetRefs();
  if (ToggleButton) m_Subscriptions.Add(ToggleButton->onClick, [this] { Toggle(); });
}

void FPSCounterVisualizer::Toggle() {
  if (FPSObject) FPSObject->SetActive(!FPSObject->ActiveSelf());
}

bool FPSCounterVisualizer::ToggleAllowed() const {
  const DebugVariablesEditorBase& debug = GameConfigBase::Current().Debug;
  return Engine::Platform::IsDevelopmentBuild() && debug.m_DebugMode && debug.m_ShowFPSCounter;
}

void FPSCounterVisualizer::Update() {
  const bool allowed = ToggleAllowed();
  if (ToggleButton && ToggleButton->GetGameObject().ActiveSelf() != allowed)
    ToggleButton->GetGameObject().SetActive(allowed);
  if (!allowed) {
    // With the button hidden and the key unread, the player could not close an open display, so it
    // is closed here. It stays closed when the toggle is allowed again.
    if (FPSObject && FPSObject->ActiveSelf()) FPSObject->SetActive(false);
    return;
  }
  if (Engine::Input::GetKeyDown(m_ToggleKey)) Toggle();
}

}  // namespace BrindleSDKSlim
