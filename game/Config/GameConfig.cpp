/*
 * Reads the base class's records first, then hands each of the game's own tuning records a nested
 * child reader.
 */
#include "game/Config/GameConfig.h"

#include "game/Config/ConfigRecords.h"

namespace Popfall {

void GameConfig::Read(Engine::ConfigReader& i_Reader) {
  GameConfigBase::Read(i_Reader);
  ReadRecord(i_Reader, "Input", Input);
  ReadRecord(i_Reader, "GamePlay", GamePlay);
  ReadRecord(i_Reader, "Levels", Levels);
  ReadRecord(i_Reader, "Camera", Camera);
  ReadRecord(i_Reader, "Haptics", Haptics);
}

}  // namespace Popfall
