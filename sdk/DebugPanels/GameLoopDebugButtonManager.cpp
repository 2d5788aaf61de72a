/*
 * Keeps the game-loop debug panel in step with the game state and the debug settings. The click
 * handlers only change a flag, m_ShowButtons or the config's switch; Update reads both each frame
 * and applies them to the objects and the label. SetRefs has to run before OnEnable, which
 * subscribes to the buttons it found.
 */
#include "sdk/DebugPanels/GameLoopDebugButtonManager.h"

#include "engine/Core/GameObject.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/GameFlow/GameManagerBase.h"

namespace BrindleSDKSlim {

namespace {

template <typename T>
Engine::Ref<T> FindBelow(Engine::GameObject& i_Root, std::string_view i_Name) {
  Engine::GameObject* found = i_Root.FindDescendant(i_Name);
  return Engine::Ref<T>(found ? found->GetComponent<T>() : nullptr);
}

void SetActive(Engine::Component* i_Component, bool i_Active) {
  if (i_Component && i_Component->GetGameObject().ActiveSelf() != i_Active)
    i_Component->GetGameObject().SetActive(i_Active);
}

}  // namespace

void GameLoopDebugButtonManager::SetRefs() {
  Engine::GameObject& root = GetGameObject();
  SwitchButtonsState = FindBelow<Engine::Button>(root, "Switch Buttons State");
  HideButton = FindBelow<Engine::Button>(root, "Hide Button");
  // Searched below the switch button and not the root, because other buttons can have a child
  // named "Text" too.
  if (SwitchButtonsState)
    SwitchButtonsStateText = FindBelow<Engine::Text>(SwitchButtonsState->GetGameObject(), "Text");
  ButtonsParent = Engine::Ref<Engine::GameObject>(root.FindDescendant("Buttons"));
}

void GameLoopDebugButtonManager::OnEnable() {
  if (SwitchButtonsState)
    m_Subscriptions.Add(SwitchButtonsState->onClick, [this] { m_ShowButtons = !m_ShowButtons; });
  if (HideButton)
    m_Subscriptions.Add(HideButton->onClick,
                        [] { GameConfigBase::Current().Debug.SetShowGameLoopButtons(false); });
}

void GameLoopDebugButtonManager::OnDisable() { m_Subscriptions.Clear(); }

void GameLoopDebugButtonManager::Update() {
  const GameManagerBase* game = GameManagerBase::TryInstance();
  // Without a game manager this is false, so the panel is hidden.
  const bool inPlay = game && (game->GameState == eGameState::Idle || game->GameState == eGameState::Playing);
  const bool shown = GameConfigBase::Current().Debug.ShowGameLoopButtons() && inPlay;
  SetActive(SwitchButtonsState.Get(), shown);
  SetActive(HideButton.Get(), shown);
  // Hiding the panel leaves m_ShowButtons alone, so a list that was unfolded comes back unfolded.
  if (ButtonsParent && ButtonsParent->ActiveSelf() != (shown && m_ShowButtons))
    ButtonsParent->SetActive(shown && m_ShowButtons);
  const char* label = m_ShowButtons ? "Loop -" : "Loop +";
  if (SwitchButtonsStateText && SwitchButtonsStateText->GetText() != label)
    SwitchButtonsStateText->SetText(label);
}

}  // namespace BrindleSDKSlim
