/*
 * Checks that marked objects survive a scene load exactly once. Each object claims a key made from
 * its name and its place among its siblings; a later copy that finds its key taken is removed. The
 * claimed keys are static and outlive a world, so the fixture clears them around each test and a
 * quit must clear them too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Scene.h"
#include "sdk/GameFlow/PersistentSceneObject.h"
#include "tests/sdk/SdkTestWorld.h"

namespace BrindleSDKSlim {
namespace {

using Testing::SdkTestWorld;

// Two same-named persistent siblings under one parent, and one persistent root after it.
void BuildKeepers(Engine::Scene& i_Scene) {
  Engine::GameObject* parent = i_Scene.CreateGameObject("Keepers");
  for (int i = 0; i < 2; ++i)
    i_Scene.CreateGameObject("Keeper", parent)->AddComponent<PersistentSceneObject>();
  i_Scene.CreateGameObject("Solo")->AddComponent<PersistentSceneObject>();
}

// Being a set, this hides two live objects with the same key, so the reload test also counts the
// objects.
std::set<std::string> LiveKeys(Engine::Scene& i_Scene) {
  std::set<std::string> keys;
  for (PersistentSceneObject* kept : i_Scene.FindObjectsOfType<PersistentSceneObject>())
    keys.insert(kept->Key());
  return keys;
}

class PersistentSceneObjectTest : public ::testing::Test {
 protected:
  void SetUp() override { PersistentSceneObject::PersistentKeys.clear(); }
  void TearDown() override { PersistentSceneObject::PersistentKeys.clear(); }

  void Load() {
    world.Load(&BuildKeepers);
    world.RunFrames(1);  // copies that found their key taken are gone at the end of the frame
  }

  // The number is the index among siblings: the two keepers are 0 and 1 under their parent, and
  // "Solo" is 1 because "Keepers" is the first root.
  const std::set<std::string> expected{"Keeper_0", "Keeper_1", "Solo_1"};
  SdkTestWorld world;
};

TEST_F(PersistentSceneObjectTest, SameNamedSiblingsAreKeyedByTheirPlaceInTheSceneAndBothSurvive) {
  Load();
  EXPECT_EQ(LiveKeys(world.Scene()), expected);
  EXPECT_EQ(PersistentSceneObject::PersistentKeys, expected);
}

TEST_F(PersistentSceneObjectTest, AReloadOfTheSameSceneKeepsTheFirstObjectsAndAddsNoCopies) {
  Load();
  // References rather than raw pointers, so that the check after the reload can tell whether an
  // object has been destroyed.
  std::vector<Engine::Ref<Engine::GameObject>> first;
  for (PersistentSceneObject* kept : world.Scene().FindObjectsOfType<PersistentSceneObject>())
    first.emplace_back(&kept->GetGameObject());
  Load();
  EXPECT_EQ(LiveKeys(world.Scene()), expected);
  EXPECT_EQ(world.Scene().FindObjectsOfType<PersistentSceneObject>().size(), 3u);
  for (const auto& object : first) EXPECT_TRUE(object);
}

TEST_F(PersistentSceneObjectTest, QuitClearsTheKeysSoTheNextLaunchKeepsItsObjects) {
  Load();
  // Keys left over from the first run would make the next load treat its own objects as copies and
  // remove them.
  world.Restart();
  EXPECT_TRUE(PersistentSceneObject::PersistentKeys.empty());
  Load();
  EXPECT_EQ(LiveKeys(world.Scene()), expected);
}

}  // namespace
}  // namespace BrindleSDKSlim
