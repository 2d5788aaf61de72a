// The record of an interrupted level: the input is the text stored under
// "OnGameClosedLevelData", read the way the game manager reads it at start.
#include <cstdint>
#include <optional>

#include "engine/Data/Json.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/StoreWorld.h"
#include "sdk/Foundation/LevelData.h"
#include "sdk/Storage/StorageManagerBase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size) {
  Fuzz::StoreWorld().SetString("OnGameClosedLevelData", Fuzz::Text(i_Data, i_Size));
  const BrindleSDKSlim::StorageManagerBase& storage = BrindleSDKSlim::StorageManagerBase::Instance();
  Fuzz::Check(storage.HasOnGameClosedLevelData() == (i_Size > 0), "any stored text counts as a record");
  const std::optional<BrindleSDKSlim::LevelData> data = storage.OnGameClosedLevelData();
  if (!data) return 0;
  Fuzz::CheckHoldsStored(*Engine::ParseJson(Fuzz::Text(i_Data, i_Size)), data->ToJson());
  const std::optional<BrindleSDKSlim::LevelData> reloaded =
      BrindleSDKSlim::LevelData::FromJsonText(data->ToJsonText());
  Fuzz::Check(reloaded == data, "a loaded record reads back the same once saved");
  return 0;
}
