// The pool list: the input is the text of its file, loaded the way the game loads it at start.
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "game/Pools/PoolsConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size) {
  Fuzz::LoadAsset<Popfall::PoolsConfig>(Fuzz::Text(i_Data, i_Size));
  return 0;
}
