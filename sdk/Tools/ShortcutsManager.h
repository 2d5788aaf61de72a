#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/Core/Event.h"
#include "sdk/Foundation/Singleton.h"

namespace BrindleSDKSlim {

// Dispatches developer shortcut names to the game-loop debug actions. Inert unless this is a
// development build with the debug mode on.
class ShortcutsManager : public Singleton<ShortcutsManager> {
 public:
  using Action = std::function<void()>;

  static inline Engine::Event<> OnEditorPauseToggle;

  static bool IsShortcutsEnable() { return s_IsShortcutsEnable; }
  static void SetIsShortcutsEnable(bool i_Enable) { s_IsShortcutsEnable = i_Enable; }

  void SetGameManagerShortcutsEvents(Action i_LevelCompleted, Action i_LevelFailedWithRevive,
                                     Action i_LevelFailed, Action i_PrevLevel, Action i_NextLevel,
                                     Action i_ResetLevel, Action i_ResetGame);
  // A null name (nullopt) does nothing, as does any name that is not an action.
  void TriggerShortcut(std::optional<std::string_view> i_Type);

 protected:
  virtual void triggerShortcut(std::string_view i_Type);
  void OnDisableEvent() override;

 private:
  static inline bool s_IsShortcutsEnable = true;

  Action m_OnSimulateLevelCompleted;
  Action m_OnSimulateLevelFailedWithRevive;
  Action m_OnSimulateLevelFailed;
  Action m_OnSimulatePrevLevel;
  Action m_OnSimulateNextLevel;
  Action m_OnSimulateResetLevel;
  Action m_OnSimulateResetGame;
};

}  // namespace BrindleSDKSlim
