#pragma once

#include <string_view>

namespace BrindleSDKSlim {

enum class eGameLoopDebugType {
  Complete = 0,
  FailedWithRevive = 1,
  Failed = 2,
  PrevLevel = 3,
  NextLevel = 4,
  ResetLevel = 5,
  ResetGame = 6,
  ToggleGDPR = 7
};

// The shortcut action a game-loop button sends; the empty name (which does nothing) for any
// other value.
std::string_view ActionName(eGameLoopDebugType i_Type);
// The member's name, which the button's object is named after.
std::string_view MemberName(eGameLoopDebugType i_Type);

}  // namespace BrindleSDKSlim
