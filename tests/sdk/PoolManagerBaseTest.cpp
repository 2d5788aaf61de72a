/*
 * Checks the object pools: building them when the scene wakes, handing objects out, taking them
 * back, growing when empty and returning everything on a game reset. Each test describes its pools
 * by type and loads a scene with a pool manager, which keeps an available and an active list per
 * type. A probe component records when and where an object is enabled, which makes the order of
 * placing and activating visible. The later tests cover missing templates, holders already present
 * in the scene and pools that draw from a list of templates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/Pools/PoolManagerBase.h"
#include "tests/sdk/SdkScene.h"
#include "tests/sdk/SdkTestWorld.h"
#include "tests/support/LogCapture.h"

namespace BrindleSDKSlim {
namespace {

using Testing::SdkTestWorld;

// Notes where its object was when it was enabled, to show a pooled object is placed first.
class EnableProbe : public Engine::Component {
 public:
  // Static, because the probes are created by the pool and the tests hold no pointer to them
  // beforehand; Build clears both counters before each load.
  static inline std::vector<Engine::Vector3> enabledAt;
  static inline int awakes = 0;
  void Awake() override { ++awakes; }
  void OnEnable() override { enabledAt.push_back(GetTransform().Position()); }
};

// The template's factory. Its object is active, so keeping waiting copies from waking is up to the
// pool.
Engine::GameObject* MakeProbe(Engine::Scene& i_Scene, Engine::GameObject* i_Parent) {
  Engine::GameObject* object = i_Scene.CreateGameObject("Probe", i_Parent);
  object->AddComponent<EnableProbe>();
  return object;
}

class PoolTest : public ::testing::Test {
 protected:
  // The config fields are: whether to use the list, the single template, the list of templates,
  // and how many copies to make. The pools are assigned inside the load callback, before the
  // manager wakes and builds from them.
  void Build(std::map<ePoolType, PoolConfig> i_Pools) {
    EnableProbe::enabledAt.clear();
    EnableProbe::awakes = 0;
    world.Load([pools = std::move(i_Pools)](Engine::Scene& i_Scene) {
      i_Scene.RegisterTemplate("Probe", &MakeProbe);
      Testing::BuildSdkManagers(i_Scene);
      i_Scene.CreateGameObject("PoolManager")->AddComponent<PoolManagerBase>()->PoolItemsDefinition = pools;
    });
  }
  PoolManagerBase& Pools() { return PoolManagerBase::Instance(); }
  // Indexing adds an empty entry for a type that has none, so a test about absent types has to ask
  // with contains instead.
  std::size_t Available(ePoolType i_Type) { return Pools().AvailableObjects[i_Type].size(); }
  std::size_t Active(ePoolType i_Type) { return Pools().ActiveObjects[i_Type].size(); }

  SdkTestWorld world;
};

TEST_F(PoolTest, WakeBuildsInactiveHoldersAndCopiesThatNeverWakeWhileWaiting) {
  Build({{ePoolType::Dart, {false, "Probe", {}, 3}}, {ePoolType::Balloon, {false, "Probe", {}, 0}}});
  Engine::GameObject* holder = world.Scene().Find("Pool Holder");
  ASSERT_NE(holder, nullptr);
  // One holder per type, including the balloon pool that starts with no copies.
  EXPECT_EQ(holder->GetTransform().ChildCount(), 2u);
  Engine::GameObject* darts = world.Scene().Find("Dart");
  ASSERT_NE(darts, nullptr);
  ASSERT_EQ(darts->GetTransform().ChildCount(), 3u);
  // Copies made at wake are numbered from 0, so the third of them ends in 2.
  EXPECT_EQ(darts->GetTransform().GetChild(2)->GetGameObject().GetName(), "Dart Pool 2");
  EXPECT_FALSE(darts->GetTransform().GetChild(0)->GetGameObject().ActiveSelf());
  EXPECT_EQ(Available(ePoolType::Dart), 3u);
  EXPECT_EQ(Available(ePoolType::Balloon), 0u);
  EXPECT_EQ(EnableProbe::awakes, 0);
}

TEST_F(PoolTest, DequeuePlacesBeforeActivatingAndAnEmptyPoolGrows) {
  Build({{ePoolType::Balloon, {false, "Probe", {}, 0}}});
  const Engine::Vector3 where(3.f, -7.f, 0.f);
  // The pool starts empty, so this object is made on demand; it then has to join the balloon
  // holder like a prepared copy.
  Engine::GameObject* balloon =
      Pools().Dequeue(ePoolType::Balloon, where, std::nullopt, Engine::Vector3(2.f));
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->GetName(), "Balloon Pool ");
  EXPECT_TRUE(balloon->ActiveInHierarchy());
  EXPECT_EQ(balloon->GetTransform().Parent(), &world.Scene().Find("Balloon")->GetTransform());
  // Exactly one enable, at the requested place: had the object been activated first and moved
  // afterwards, the probe would have noted another position.
  ASSERT_EQ(EnableProbe::enabledAt.size(), 1u);
  EXPECT_EQ(EnableProbe::enabledAt[0], where);
  EXPECT_EQ(Active(ePoolType::Balloon), 1u);
}

TEST_F(PoolTest, ReturnedObjectsAreListedOnceAndComeBackLastInFirstOut) {
  Build({{ePoolType::Dart, {false, "Probe", {}, 2}}});
  Engine::GameObject* a = Pools().Dequeue(ePoolType::Dart, Engine::Vector3(1.f));
  Engine::GameObject* b = Pools().Dequeue(ePoolType::Dart, Engine::Vector3(1.f));
  Pools().Queue(ePoolType::Dart, a);
  Pools().Queue(ePoolType::Dart, b);
  // Returned a second time on purpose. A duplicate entry would let the pool hand the same object
  // to two users.
  Pools().Queue(ePoolType::Dart, b);
  EXPECT_EQ(Available(ePoolType::Dart), 2u);
  EXPECT_EQ(Active(ePoolType::Dart), 0u);
  EXPECT_FALSE(b->ActiveSelf());
  // Returning puts the object back at the origin, away from the place it was given when handed
  // out.
  EXPECT_EQ(b->GetTransform().Position(), Engine::Vector3(0.f));
  EXPECT_EQ(Pools().DequeueObject(ePoolType::Dart), b);
  EXPECT_EQ(Pools().DequeueObject(ePoolType::Dart), a);
}

TEST_F(PoolTest, GameResetReturnsEveryHandedOutObject) {
  Build({{ePoolType::Dart, {false, "Probe", {}, 1}}, {ePoolType::CoinUI, {false, "Probe", {}, 1}}});
  world.RunFrames(1);
  // The dart pool holds one copy, so the second dart is grown. The reset takes back both, which
  // leaves two available where the config asked for one.
  std::vector<Engine::GameObject*> taken{Pools().Dequeue(ePoolType::Dart), Pools().Dequeue(ePoolType::Dart),
                                         Pools().Dequeue(ePoolType::CoinUI)};
  GameManagerBase::Instance().ResetGame();
  for (Engine::GameObject* object : taken) EXPECT_FALSE(object->ActiveSelf());
  EXPECT_EQ(Active(ePoolType::Dart), 0u);
  EXPECT_EQ(Available(ePoolType::Dart), 2u);
  EXPECT_EQ(Available(ePoolType::CoinUI), 1u);
}

TEST_F(PoolTest, AHandedOutObjectDestroyedBeforeAResetLeavesNoEntryBehind) {
  Build({{ePoolType::Dart, {false, "Probe", {}, 2}}});
  world.RunFrames(1);
  Pools().Dequeue(ePoolType::Dart);
  // One of the two darts stays out and the other is destroyed while still in the active list. The
  // reset must drop the dead entry and return only the live one, leaving one available.
  world.Scene().Destroy(Pools().Dequeue(ePoolType::Dart));
  world.RunFrames(1);
  GameManagerBase::Instance().ResetGame();
  EXPECT_EQ(Active(ePoolType::Dart), 0u);
  EXPECT_EQ(Available(ePoolType::Dart), 1u);
}

TEST_F(PoolTest, MissingTemplatesAndUnknownTypesYieldNoneWithoutTouchingTheLists) {
  // Three ways to have nothing to give: a template that isn't registered, a list that is in use
  // but has no entries, and, for the coin type, no config at all.
  Build({{ePoolType::Dart, {false, "No Such Template", {}, 2}}, {ePoolType::Balloon, {true, "", {}, 1}}});
  EXPECT_EQ(Pools().Dequeue(ePoolType::Dart), nullptr);
  EXPECT_EQ(Pools().Dequeue(ePoolType::Balloon), nullptr);
  EXPECT_EQ(Pools().Dequeue(ePoolType::CoinUI), nullptr);
  EXPECT_EQ(Active(ePoolType::Dart), 0u);
  EXPECT_EQ(Available(ePoolType::Dart), 0u);
  // Asking for an unknown type must not create a list for it as a side effect.
  EXPECT_FALSE(Pools().ActiveObjects.contains(ePoolType::CoinUI));
}

TEST_F(PoolTest, HoldersPreparedInTheSceneAreAdoptedWithoutDuplicates) {
  EnableProbe::awakes = 0;
  world.Load([](Engine::Scene& i_Scene) {
    Engine::GameObject* manager = i_Scene.CreateGameObject("PoolManager");
    Engine::GameObject* holder = i_Scene.CreateGameObject("Pool Holder", manager);
    Engine::GameObject* darts = i_Scene.CreateGameObject("Dart", holder);
    // Prepared copies have to be inactive children of a holder named after the type. The config
    // asks for five, but the pool takes over the two it finds and adds none.
    for (int i = 0; i < 2; ++i) MakeProbe(i_Scene, darts)->SetActive(false);
    manager->AddComponent<PoolManagerBase>()->PoolItemsDefinition = {
        {ePoolType::Dart, {false, "Probe", {}, 5}}};
  });
  EXPECT_EQ(Available(ePoolType::Dart), 2u);
  EXPECT_EQ(world.Scene().Find("Dart")->GetTransform().ChildCount(), 2u);
  EXPECT_EQ(Pools().PoolHolderType[ePoolType::Dart], world.Scene().Find("Dart"));
}

TEST_F(PoolTest, AHolderRenamedInTheSceneIsRebuiltSoNewObjectsLandUnderTheirTypesHolder) {
  world.Load([](Engine::Scene& i_Scene) {
    i_Scene.RegisterTemplate("Probe", &MakeProbe);
    Engine::GameObject* manager = i_Scene.CreateGameObject("PoolManager");
    Engine::GameObject* holder = i_Scene.CreateGameObject("Pool Holder", manager);
    // The name doesn't match the type, so this holder can't be adopted. The manager replaces it
    // with one called "Dart", and the old one is gone after the next frame.
    Engine::GameObject* renamed = i_Scene.CreateGameObject("Darts", holder);
    MakeProbe(i_Scene, renamed)->SetActive(false);
    manager->AddComponent<PoolManagerBase>()->PoolItemsDefinition = {
        {ePoolType::Dart, {false, "Probe", {}, 1}}};
  });
  world.RunFrames(1);
  Pools().Dequeue(ePoolType::Dart);
  // The first call took the only configured copy, so this one is grown and shows which holder new
  // objects are put under.
  Engine::GameObject* grown = Pools().Dequeue(ePoolType::Dart);
  ASSERT_NE(grown, nullptr);
  Engine::GameObject* darts = world.Scene().Find("Dart");
  ASSERT_NE(darts, nullptr);
  EXPECT_EQ(grown->GetTransform().Parent(), &darts->GetTransform());
  EXPECT_EQ(world.Scene().Find("Darts"), nullptr);
}

TEST_F(PoolTest, UseListDrawsOnlyAmongTheTemplatesThatExistAndReportsAMissingOneOnce) {
  Engine::Testing::LogCapture log;
  // With no copies prepared, each of the 20 draws below has to make an object. If the missing
  // template took part in the draw, some of them would yield null.
  Build({{ePoolType::Balloon, {true, "", {"Probe", "No Such Template"}, 0}}});
  Engine::Log::SetEnabled(true);  // the managers root switched it off
  int given = 0;
  for (int i = 0; i < 20; ++i) given += Pools().DequeueObject(ePoolType::Balloon) != nullptr;
  EXPECT_EQ(given, 20);
  const auto lines = log.Lines();
  // Twenty draws, yet a single line names the missing template: it is reported once and not on
  // every draw.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& i_Line) {
                            return i_Line.find("No Such Template") != std::string::npos;
                          }),
            1);
}

TEST_F(PoolTest, UseListDrawsFromEveryTemplate) {
  Build({{ePoolType::Balloon, {true, "", {"Probe", "Probe"}, 2}}});
  // The count applies to each list entry: two entries with two copies make four, and the four
  // draws below use them up.
  EXPECT_EQ(Available(ePoolType::Balloon), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_NE(Pools().DequeueObject(ePoolType::Balloon), nullptr);
  EXPECT_EQ(Available(ePoolType::Balloon), 0u);
}

}  // namespace
}  // namespace BrindleSDKSlim
