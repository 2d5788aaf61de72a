/*
 * Flattens a LevelData into a plain snapshot that typed level calls can read without going back to
 * it.
 */
#pragma once

#include <string>

#include "sdk/Foundation/LevelData.h"

namespace BrindleSDKSlim {

// The level's details as the typed module calls receive them.
struct GameLoopEventsData {
  int LevelNumber = 0;
  std::string LevelName;
  int LevelCount = 0;
  std::string LevelDifficulty;
  int LevelLoop = 1;
  bool LevelRandom = false;
  std::string LevelType;
  std::string GameMode;

  static GameLoopEventsData From(const LevelData& i_Data) {
    // Fills the fields by position, so this order must match the declarations; two neighbours of
    // one type would swap unnoticed.
    return {i_Data.LevelNumber(), i_Data.LevelName(),   i_Data.LevelCount(), i_Data.LevelDifficult(),
            i_Data.LevelLoop(),   i_Data.LevelRandom(), i_Data.LevelType(),  i_Data.GameMode()};
  }
};

}  // namespace BrindleSDKSlim
