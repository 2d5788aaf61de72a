/*
 * Joins a button, a title and an image toggle into one switch, with each change of state passing
 * through SetState.
 */
#include "sdk/Menus/Buttons/ToggleButton2.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Text.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"
#include "sdk/Menus/Buttons/ImageToggle.h"

namespace BrindleSDKSlim {

void ToggleButton2::Awake() { SetRefs(); }

void ToggleButton2::SetRefs() {
  m_Button = GetGameObject().GetComponentInChildren<ExtendedButton>(true);
  Engine::GameObject* title = GetGameObject().FindDescendant("Title");
  m_Title = title ? title->GetComponent<Engine::Text>() : nullptr;
  m_ToggleImage = GetGameObject().GetComponentInChildren<ImageToggle>(true);
}

void ToggleButton2::OnEnable() {
  // Ignored while the button is still set up; the button's own reset on disabling lets it wire
  // again.
  if (m_Button) m_Button->Setup([this] { OnButtonDown(); });
  SetState(m_isOn);
}

void ToggleButton2::Set(const std::string& i_Title, bool i_State, std::function<void(bool)> i_Callback) {
  if (m_Title) m_Title->SetText(i_Title);
  SetState(i_State);
  OnToggle = std::move(i_Callback);
}

void ToggleButton2::SetState(bool i_SetTrue) {
  if (m_ToggleImage) m_ToggleImage->Set(i_SetTrue);
  // Stored before the callback runs, so a callback that reads IsOn sees the new state. Setting the
  // same state again still reports it, as each enabling does.
  m_isOn = i_SetTrue;
  if (OnToggle) OnToggle(i_SetTrue);
}

void ToggleButton2::OnButtonDown() { SetState(!m_isOn); }

}  // namespace BrindleSDKSlim
