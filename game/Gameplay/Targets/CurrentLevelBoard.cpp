/*
 * Fetches the current level and logs the caller's name when there is none; callers must still test
 * for null.
 */
#include "game/Gameplay/Targets/CurrentLevelBoard.h"

#include "engine/Core/Log.h"
#include "game/Gameplay/Board/Level.h"

namespace Popfall {

Level* CurrentLevelBoard(const char* i_Caller) {
  Level* level = Level::Current();
  if (!level) Engine::Log::Warn("{}: no level is loaded", i_Caller);
  return level;
}

}  // namespace Popfall
