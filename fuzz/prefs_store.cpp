// The preferences store: the input is the store's file, opened the way the game opens it at
// start; then every stored value is read back through the storage manager and the dump.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Core/World.h"
#include "engine/Data/Json.h"
#include "engine/Data/Prefs.h"
#include "fuzz/FuzzSupport.h"
#include "sdk/Storage/PrefsJson.h"
#include "sdk/Storage/StorageManagerBase.h"

namespace {

using BrindleSDKSlim::StorageManagerBase;

// Every getter of a stored value; the sum keeps the reads from being left out.
long long ReadEveryValue(const StorageManagerBase& i_Storage) {
  long long sum = i_Storage.GameLaunchCount();
  sum += i_Storage.IsFirstLaunch();
  sum += static_cast<long long>(i_Storage.InstallationID().size());
  sum += i_Storage.IsGDPRConsentGiven() + i_Storage.IsMusicMuted() + i_Storage.IsSFXMuted();
  sum += i_Storage.IsVibrationOn();
  sum += i_Storage.TotalVideosWatched();
  sum += i_Storage.TotalInterstitialsWatched();
  sum += i_Storage.CoinsAmount();
  sum += i_Storage.GetCollectable(BrindleSDKSlim::eCollectableType::Coin);
  sum += i_Storage.CurrentLevelAttempts();
  sum += i_Storage.TotalAttempts();
  sum += i_Storage.TotalGameWins();
  sum += i_Storage.OverallAttempts();
  sum += i_Storage.LevelsCount();
  sum += i_Storage.HighScore();
  sum += i_Storage.HighScoreLevel();
  sum += i_Storage.HasOnGameClosedLevelData();
  if (const auto data = i_Storage.OnGameClosedLevelData()) sum += data->LevelNumber();
  return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size) {
  Fuzz::QuietLog();
  const std::filesystem::path dir = Fuzz::ScratchDir() / "data";
  std::filesystem::remove_all(dir);
  Fuzz::WriteFile(dir / "prefs.sqlite", Fuzz::Text(i_Data, i_Size));
  Engine::World world;
  const Engine::PrefsStore& store = world.AddSystem(std::make_unique<Engine::PrefsStore>(dir));
  const std::optional<Engine::Json> dump = Engine::ParseJson(BrindleSDKSlim::DumpPrefsJson(store));
  Fuzz::Check(dump && dump->is_object(), "the dump of a store is a JSON object");
  volatile long long sink = ReadEveryValue(StorageManagerBase::Instance());
  (void)sink;
  return 0;
}
