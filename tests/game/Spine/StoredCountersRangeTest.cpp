#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "engine/Core/GameObject.h"
#include "game/Storage/StorageManager.h"
#include "tests/support/GameTestWorld.h"

namespace Popfall {
namespace {

using Testing::TestWorld;

// A counter stored beyond the 32-bit range would wrap when read, and a negative one would price
// purchases below their base: either reads as its default instead.
TEST(GameStorage, PurchaseCountersOutsideTheirRangeReadAsTheirDefaults) {
  TestWorld game(Testing::TestWorldOptions{false, false});
  game.Scene().LoadScene([](Engine::Scene& i_Scene) {
    i_Scene.CreateGameObject("StorageManager")->AddComponent<StorageManager>();
  });
  const StorageManager& storage = StorageManager::Instance();
  const std::vector<std::tuple<const char*, std::function<int()>, int>> cases{
      {"DartCount", [&] { return storage.DartCount(); }, 1},
      {"BoughtDartCount", [&] { return storage.BoughtDartCount(); }, 0},
      {"PopulationCount", [&] { return storage.PopulationCount(); }, 0},
      {"MergeCount", [&] { return storage.MergeCount(); }, 0},
  };
  for (const auto& [key, read, expected] : cases) {
    SCOPED_TRACE(key);
    for (const long long stored : {(1LL << 32) + 3, -5LL}) {
      game.Prefs().SetInt(key, stored);
      EXPECT_EQ(read(), expected) << stored;
    }
  }
}

}  // namespace
}  // namespace Popfall
