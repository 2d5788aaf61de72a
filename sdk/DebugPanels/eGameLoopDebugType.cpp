/*
 * Maps each debug type to two texts: the shortcut action its button sends and the enumerator's own
 * spelling. Neither switch has a default case, so a new enumerator needs a case in both or it
 * yields an empty view.
 */
#include "sdk/DebugPanels/eGameLoopDebugType.h"

#include "sdk/Tools/ShortcutsActionsBase.h"

namespace BrindleSDKSlim {

std::string_view ActionName(eGameLoopDebugType i_Type) {
  using Actions = ShortcutsActionsBase;
  switch (i_Type) {
    case eGameLoopDebugType::Complete:
      return Actions::LevelComplete;
    case eGameLoopDebugType::FailedWithRevive:
      return Actions::LevelFailedWithRevive;
    case eGameLoopDebugType::Failed:
      return Actions::LevelFailed;
    case eGameLoopDebugType::PrevLevel:
      return Actions::PrevLevel;
    case eGameLoopDebugType::NextLevel:
      return Actions::NextLevel;
    case eGameLoopDebugType::ResetLevel:
      return Actions::ResetLevel;
    case eGameLoopDebugType::ResetGame:
      return Actions::ResetGame;
    case eGameLoopDebugType::ToggleGDPR:
      return Actions::ToggleGDPRScreen;
  }
  // Reached only by a value that matches no enumerator, such as 8 cast to the type.
  return {};
}

// The views point at string literals, which live as long as the program, so callers may keep them.
std::string_view MemberName(eGameLoopDebugType i_Type) {
  switch (i_Type) {
    case eGameLoopDebugType::Complete:
      return "Complete";
    case eGameLoopDebugType::FailedWithRevive:
      return "FailedWithRevive";
    case eGameLoopDebugType::Failed:
      return "Failed";
    case eGameLoopDebugType::PrevLevel:
      return "PrevLevel";
    case eGameLoopDebugType::NextLevel:
      return "NextLevel";
    case eGameLoopDebugType::ResetLevel:
      return "ResetLevel";
    case eGameLoopDebugType::ResetGame:
      return "ResetGame";
    case eGameLoopDebugType::ToggleGDPR:
      return "ToggleGDPR";
  }
  return {};
}

}  // namespace BrindleSDKSlim
