#pragma once

namespace Popfall {

class Level;

// The board of the level being played; null (with one developer-log line naming i_Caller) when
// no level is loaded.
Level* CurrentLevelBoard(const char* i_Caller);

}  // namespace Popfall
