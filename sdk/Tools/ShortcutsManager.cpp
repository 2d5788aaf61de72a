/*
 * Routes a shortcut name to one of the registered callbacks, to a debug setting or to an event.
 * The callbacks come in through one setter and are dropped when the manager is disabled, so a name
 * may arrive while none is set.
 */
#include "sdk/Tools/ShortcutsManager.h"

#include <utility>

#include "sdk/Config/GameConfigBase.h"
#include "sdk/Tools/ShortcutsActionsBase.h"

namespace BrindleSDKSlim {

namespace {

// Calling an empty std::function throws std::bad_function_call; the test makes a shortcut without
// a registered action do nothing.
void Call(const ShortcutsManager::Action& i_Action) {
  if (i_Action) i_Action();
}

}  // namespace

// Replaces the whole set, so an empty argument clears its action. All the parameters share one
// type, and the compiler won't notice two in the wrong order.
void ShortcutsManager::SetGameManagerShortcutsEvents(Action i_LevelCompleted, Action i_LevelFailedWithRevive,
                                                     Action i_LevelFailed, Action i_PrevLevel,
                                                     Action i_NextLevel, Action i_ResetLevel,
                                                     Action i_ResetGame) {
  m_OnSimulateLevelCompleted = std::move(i_LevelCompleted);
  m_OnSimulateLevelFailedWithRevive = std::move(i_LevelFailedWithRevive);
  m_OnSimulateLevelFailed = std::move(i_LevelFailed);
  m_OnSimulatePrevLevel = std::move(i_PrevLevel);
  m_OnSimulateNextLevel = std::move(i_NextLevel);
  m_OnSimulateResetLevel = std::move(i_ResetLevel);
  m_OnSimulateResetGame = std::move(i_ResetGame);
}

void ShortcutsManager::TriggerShortcut(std::optional<std::string_view> i_Type) {
  // IsShortcutsEnable is not consulted here; ShortcutKeyboardInput checks it before calling.
  if (!GameConfigBase::Current().Debug.DebugMode() || !i_Type) return;
  triggerShortcut(*i_Type);
}

void ShortcutsManager::triggerShortcut(std::string_view i_Type) {
  using A = ShortcutsActionsBase;
  DebugVariablesEditorBase& debug = GameConfigBase::Current().Debug;
  if (i_Type == A::LevelComplete) {
    Call(m_OnSimulateLevelCompleted);
  } else if (i_Type == A::LevelFailedWithRevive) {
    Call(m_OnSimulateLevelFailedWithRevive);
  } else if (i_Type == A::LevelFailed) {
    Call(m_OnSimulateLevelFailed);
  } else if (i_Type == A::PrevLevel) {
    Call(m_OnSimulatePrevLevel);
  } else if (i_Type == A::NextLevel) {
    Call(m_OnSimulateNextLevel);
  } else if (i_Type == A::ResetLevel) {
    Call(m_OnSimulateResetLevel);
  } else if (i_Type == A::ResetGame) {
    Call(m_OnSimulateResetGame);
  } else if (i_Type == A::ToggleGameLoopButtons) {
    debug.SetShowGameLoopButtons(!debug.ShowGameLoopButtons());
  } else if (i_Type == A::EditorPauseToggle) {
    OnEditorPauseToggle.Raise();
  }
}

// The callbacks may capture objects that don't outlive the game loop. After this they must be
// registered again before a level or reset shortcut has an effect.
void ShortcutsManager::OnDisableEvent() { SetGameManagerShortcutsEvents({}, {}, {}, {}, {}, {}, {}); }

}  // namespace BrindleSDKSlim
