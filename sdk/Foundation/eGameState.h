#pragma once

#include <cstdint>

namespace BrindleSDKSlim {

enum class eGameState : std::int32_t {
  Idle = 0,         // level loaded, not started
  Playing = 1,      // level started
  Paused = 2,       // paused by PauseGame
  GamePreOver = 3,  // level failed, a continue is offered
  GameOver = 4,     // level failed, no continue
  Finished = 5,     // level completed
  IsReloading = 6,  // declared, never entered
};

}  // namespace BrindleSDKSlim
