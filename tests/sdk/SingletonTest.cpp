/*
 * Pins down the life of a scene singleton: which object becomes the instance, when a lookup may
 * create one, and when the registration ends. Most tests use a small probe that counts its hooks;
 * the later ones use real managers to check shutdown and wake order. Instance creates a missing
 * manager, IsInstanceNull just asks, and TryInstance may return null. Lookups are static, so they
 * must follow whichever world is alive, and each test therefore starts its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/GameFlow/LevelManagerBase.h"
#include "sdk/GameFlow/ManagersBase.h"
#include "sdk/Pools/PoolManagerBase.h"
#include "sdk/RemoteSettings/RemoteSettingsManager.h"
#include "sdk/Storage/StorageManagerBase.h"
#include "tests/sdk/SdkTestWorld.h"

namespace BrindleSDKSlim {
namespace {

using Testing::SdkTestWorld;

// Counts the two hooks that a singleton offers to its subclasses. A duplicate must leave both
// counters at zero.
class ProbeManager : public Singleton<ProbeManager> {
 public:
  int awakeEvents = 0;
  int startEvents = 0;

 protected:
  void OnAwakeEvent() override { ++awakeEvents; }
  void OnStartEvent() override { ++startEvents; }
};

TEST(Singleton, FirstToWakeIsTheInstanceAndADuplicateDestroysItselfBeforeItsHooks) {
  SdkTestWorld world;
  ProbeManager* first = nullptr;
  ProbeManager* second = nullptr;
  world.Load([&](Engine::Scene& i_Scene) {
    first = i_Scene.CreateGameObject("First")->AddComponent<ProbeManager>();
    second = i_Scene.CreateGameObject("Second")->AddComponent<ProbeManager>();
  });
  // Waking happens inside Load, so the winner is settled before any frame has run.
  EXPECT_EQ(&ProbeManager::Instance(), first);
  EXPECT_FALSE(first->IsDestroyed());
  EXPECT_TRUE(second->IsDestroyed());
  // The duplicate is read before the frame runs; after that frame its object can no longer be
  // found in the scene.
  EXPECT_EQ(second->awakeEvents, 0);
  EXPECT_EQ(second->startEvents, 0);
  EXPECT_EQ(first->awakeEvents, 1);
  world.RunFrames(1);
  // Start needs a frame, unlike waking, which was already counted above.
  EXPECT_EQ(first->startEvents, 1);
  EXPECT_EQ(world.Scene().Find("Second"), nullptr);
  EXPECT_NE(world.Scene().Find("First"), nullptr);
}

TEST(Singleton, LookupWithoutInstanceCreatesANamedObjectAndIsInstanceNullCreatesNothing) {
  SdkTestWorld world;
  EXPECT_TRUE(ProbeManager::IsInstanceNull());
  // The count comes straight after IsInstanceNull, so it proves that asking left the scene empty.
  EXPECT_EQ(world.Scene().ObjectCount(), 0u);
  ProbeManager& created = ProbeManager::Instance();
  EXPECT_FALSE(ProbeManager::IsInstanceNull());
  EXPECT_EQ(created.GetGameObject().GetName(), "[Singleton] ProbeManager");
  // No frame has run, so the wake hook was called during the lookup itself and the caller gets a
  // manager that is already awake.
  EXPECT_EQ(created.awakeEvents, 1);
  EXPECT_EQ(&ProbeManager::Instance(), &created);
}

TEST(Singleton, RegistrationEndsWhenTheInstanceIsDestroyed) {
  SdkTestWorld world;
  ProbeManager& first = ProbeManager::Instance();
  world.Scene().Destroy(&first.GetGameObject());
  // The frame lets the destruction take effect. The reference first must not be used from here on.
  world.RunFrames(1);
  EXPECT_TRUE(ProbeManager::IsInstanceNull());
  ProbeManager& replacement = ProbeManager::Instance();
  // Counters start at zero in a new component, so 1 means that the replacement ran its own wake
  // hook.
  EXPECT_EQ(replacement.awakeEvents, 1);
  EXPECT_FALSE(ProbeManager::IsInstanceNull());
}

TEST(Singleton, AnInstanceFromAnEndedWorldIsNotReturned) {
  {
    SdkTestWorld world;
    // The block ends this world with its probe still present. The next world must not be handed
    // that dead instance.
    ProbeManager::Instance();
  }
  SdkTestWorld world;
  EXPECT_TRUE(ProbeManager::IsInstanceNull());
}

// Reads the storage manager as it goes away, as code that saves on its way out does.
class ReadsStorageOnItsWayOut : public Engine::Component {
 public:
  // Static because the component dies with its world, while the count is read after both worlds
  // are gone. The test sets it back to zero for the same reason.
  static inline int found = 0;
  void OnDestroy() override {
    if (StorageManagerBase::TryInstance()) ++found;
  }
};

// The storage manager goes first, so the late reader finds none: making one would count a launch.
TEST(Singleton, AManagerLookedUpWhileTheWorldEndsIsNotCreatedAnew) {
  ReadsStorageOnItsWayOut::found = 0;
  Testing::TempDir dir;
  // Two passes share one directory and each counts one launch, so 2 is expected at the end. A
  // manager made anew during shutdown would count a further one. The second pass never calls Quit,
  // yet its launch must reach the store too.
  for (const bool quitFirst : {true, false}) {
    SCOPED_TRACE(quitFirst ? "quit, then torn down" : "torn down");
    SdkTestWorld world({dir.Path()});
    world.Load([](Engine::Scene& i_Scene) {
      i_Scene.CreateGameObject("StorageManager")->AddComponent<StorageManagerBase>();
      i_Scene.CreateGameObject("Saver")->AddComponent<ReadsStorageOnItsWayOut>();
    });
    if (quitFirst) world.World().Quit();
  }
  // This world loads no storage manager, so reading the count does not raise it.
  SdkTestWorld world({dir.Path()});
  EXPECT_EQ(world.Prefs().GetInt("GameLaunchCount"), 2);
  EXPECT_EQ(ReadsStorageOnItsWayOut::found, 0);
}

TEST(Singleton, OnceQuitBeginsALookupFindsAManagerButCreatesNone) {
  SdkTestWorld world;
  ProbeManager* present = nullptr;
  world.Load([&](Engine::Scene& i_Scene) {
    present = i_Scene.CreateGameObject("Probe")->AddComponent<ProbeManager>();
  });
  world.World().Quit();
  EXPECT_EQ(ProbeManager::TryInstance(), present);
  // A remote settings manager was never in the scene, so the lookup gives null; the object count
  // below confirms that nothing was added.
  EXPECT_EQ(RemoteSettingsManager::TryInstance(), nullptr);
  EXPECT_EQ(world.Scene().ObjectCount(), 1u);
}

// Wake order follows the managers' execution order, whatever the hierarchy order.
std::vector<std::string> g_WakeOrder;

// Wraps a real manager and notes its name before running the base hook, so nothing that hook does
// can delay the entry.
template <typename Base>
class WakeProbe : public Base {
 protected:
  void OnAwakeEvent() override {
    // Uses the type of Base and not of the object, which gives the plain manager name instead of
    // the probe's.
    g_WakeOrder.push_back(SingletonTypeName(typeid(Base)));
    Base::OnAwakeEvent();
  }
};

TEST(Singleton, ManagersWakeInExecutionOrder) {
  // The list is global and outlives a test, so names from an earlier run have to go first.
  g_WakeOrder.clear();
  SdkTestWorld world;
  // Created in the order Managers, Remote, Level, Game, Pool, Storage, on purpose unlike the
  // expected one: storage is made last and must wake first.
  world.Load([](Engine::Scene& i_Scene) {
    Engine::GameObject* root = i_Scene.CreateGameObject("Managers");
    root->AddComponent<WakeProbe<ManagersBase>>();
    i_Scene.CreateGameObject("Remote", root)->AddComponent<WakeProbe<RemoteSettingsManager>>();
    i_Scene.CreateGameObject("Level")->AddComponent<WakeProbe<LevelManagerBase>>();
    i_Scene.CreateGameObject("Game", root)->AddComponent<WakeProbe<GameManagerBase>>();
    i_Scene.CreateGameObject("Pool")->AddComponent<WakeProbe<PoolManagerBase>>();
    i_Scene.CreateGameObject("Storage", root)->AddComponent<WakeProbe<StorageManagerBase>>();
  });
  const std::vector<std::string> expected{"StorageManagerBase", "PoolManagerBase", "GameManagerBase",
                                          "LevelManagerBase",   "ManagersBase",    "RemoteSettingsManager"};
  EXPECT_EQ(g_WakeOrder, expected);
}

}  // namespace
}  // namespace BrindleSDKSlim
