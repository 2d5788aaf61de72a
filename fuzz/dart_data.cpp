// The saved merge-grid layout: the input is the text stored under "DartData", loaded the way a
// level loads its darts.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Data/Json.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/StoreWorld.h"
#include "game/Gameplay/Grid/DartDataStorage.h"
#include "game/Storage/StorageManager.h"

// The fuzzer calls this once, before the first input, so the game's storage manager type is set
// before anything is loaded.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  BrindleSDKSlim::StorageManagerBase::SetCreatedType<Popfall::StorageManager>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size) {
  Fuzz::StoreWorld().SetString("DartData", Fuzz::Text(i_Data, i_Size));
  const std::optional<Popfall::DartSaveData> layout = Popfall::DartDataStorage::LoadDartData();
  if (!layout) return 0;
  // Dereferencing this parse relies on LoadDartData having accepted the same text. IsActive is
  // left out of the comparison because the record writes it without reading it.
  Fuzz::CheckHoldsStored(*Engine::ParseJson(Fuzz::Text(i_Data, i_Size)), layout->ToJson(), "IsActive");
  const std::string saved = layout->ToJsonText();
  // Comparing the two saved texts covers each written member without needing an equality operator.
  const std::optional<Popfall::DartSaveData> reloaded = Popfall::DartSaveData::FromJsonText(saved);
  Fuzz::Check(reloaded && reloaded->ToJsonText() == saved, "a loaded layout reads back the same once saved");
  return 0;
}
