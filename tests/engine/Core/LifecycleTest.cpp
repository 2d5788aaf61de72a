/*
 * Pins down when a scene's components receive their callbacks, by building small scenes, running
 * frames and comparing a shared log with the exact order expected. Recorder components write
 * entries such as "early:Awake" under the id they were given, and Take empties the log between
 * steps so that a check sees only what happened since the last one. OnUpdate and BeginFrameAction
 * inject scene changes from inside a frame, which is how the tests reach the cases where the scene
 * changes while a pass is running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/EngineTestWorld.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Hands over the entries gathered so far and leaves the log ready for the next step. The explicit
// clear is needed because a moved-from container is only guaranteed to be valid, not empty.
// Calling it without using the result simply discards setup noise.
CallLog Take(CallLog& io_Log) {
  CallLog taken = std::move(io_Log);
  io_Log.clear();
  return taken;
}

// Runs a callback in its first Update (or every Update when asked).
class OnUpdate : public Component {
 public:
  explicit OnUpdate(std::function<void()> i_Action) : m_Action(std::move(i_Action)) {}
  void Update() override {
    // The exchange empties m_Action before the call, so later updates find nothing to run. The
    // callback itself lives in a temporary until the call returns, so its captures stay alive even
    // when it destroys or disables this component.
    if (m_Action) std::exchange(m_Action, nullptr)();
  }

 private:
  std::function<void()> m_Action;
};

// Runs a callback once at the start of a frame, before any pass.
class BeginFrameAction : public WorldSystem {
 public:
  explicit BeginFrameAction(std::function<void()> i_Action) : m_Action(std::move(i_Action)) {}
  void BeginFrame(World&) override {
    // Emptied before the call here too, so the action happens in the first frame after the system
    // is added and not again.
    if (m_Action) std::exchange(m_Action, nullptr)();
  }

 private:
  std::function<void()> m_Action;
};

TEST(Lifecycle, LoadSceneWakesAllInExecutionOrderThenStartsAll) {
  CallLog log;  // outlives the world, whose teardown still reports
  TestWorld w;
  // Creation order is deliberately different from execution order: "late" (10) is added before
  // "early" (-5). The two mids pass no order, land between those and keep the order in which they
  // were added. "hidden" has the lowest order but sits on an inactive object, so it must stay
  // silent.
  w.scene().LoadScene([&](Scene& s) {
    GameObject* a = s.CreateGameObject("A");
    a->AddComponent<Recorder>(log, "late", 10);
    s.CreateGameObject("B")->AddComponent<Recorder>(log, "early", -5);
    a->AddComponent<Recorder>(log, "mid1");
    a->AddComponent<Recorder>(log, "mid2");
    GameObject* hidden = s.CreateGameObject("Hidden", a);
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>(log, "hidden", -100);
    EXPECT_THAT(log, IsEmpty()) << "nothing wakes before the build scope closes";
  });
  // Awake and OnEnable come as a pair for each component, while Start waits until the whole scene
  // has woken. The starts are already in the log before a frame has run, so LoadScene itself
  // delivers them.
  EXPECT_THAT(Take(log), ElementsAre("early:Awake", "early:OnEnable", "mid1:Awake", "mid1:OnEnable",
                                     "mid2:Awake", "mid2:OnEnable", "late:Awake", "late:OnEnable",
                                     "early:Start", "mid1:Start", "mid2:Start", "late:Start"));
  w.Frame();
  EXPECT_THAT(Take(log),
              ElementsAre("early:Update", "mid1:Update", "mid2:Update", "late:Update", "early:LateUpdate",
                          "mid1:LateUpdate", "mid2:LateUpdate", "late:LateUpdate"));

  // The first activation wakes the component inside SetActive, but its Start is left to the next
  // frame. From then on its order of -100 puts it ahead of "early" in both passes.
  w.scene().Find("Hidden")->SetActive(true);
  EXPECT_THAT(Take(log), ElementsAre("hidden:Awake", "hidden:OnEnable"));
  w.Frame();
  EXPECT_THAT(Take(log), ElementsAre("hidden:Start", "hidden:Update", "early:Update", "mid1:Update",
                                     "mid2:Update", "late:Update", "hidden:LateUpdate", "early:LateUpdate",
                                     "mid1:LateUpdate", "mid2:LateUpdate", "late:LateUpdate"));
}

TEST(Lifecycle, InstantiateWakesInsideTheCallAndStartsBeforeTheFirstUpdate) {
  CallLog log;
  TestWorld w;
  // The child is created after the root but has order -1, so it shows that waking follows
  // execution order across the new objects and not the hierarchy or the order of creation.
  w.scene().RegisterTemplate("Pair", [&](Scene& s, GameObject* i_Parent) {
    GameObject* root = s.CreateGameObject("Root", i_Parent);
    root->AddComponent<Recorder>(log, "root");
    s.CreateGameObject("Child", root)->AddComponent<Recorder>(log, "child", -1);
    return root;
  });
  GameObject* root = w.scene().Instantiate("Pair");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->FindDescendant("Child")->GetTransform().Parent(), &root->GetTransform());
  EXPECT_THAT(Take(log), ElementsAre("child:Awake", "child:OnEnable", "root:Awake", "root:OnEnable"));
  w.Frame();
  EXPECT_THAT(Take(log), ElementsAre("child:Start", "root:Start", "child:Update", "root:Update",
                                     "child:LateUpdate", "root:LateUpdate"));
  // An unregistered name yields null, so callers have to check the result.
  EXPECT_EQ(w.scene().Instantiate("Missing"), nullptr);
}

TEST(Lifecycle, ComponentsCreatedDuringTheUpdatePassWaitForTheNextFrame) {
  CallLog log;
  TestWorld w;
  GameObject* spawner = w.scene().CreateGameObject("Spawner");
  // This action runs in the middle of the Update pass, while the one below runs before any pass.
  // The two recorders therefore differ only in when they join the frame.
  spawner->AddComponent<OnUpdate>(
      [&] { w.scene().CreateGameObject("Late")->AddComponent<Recorder>(log, "late"); });
  w.world.AddSystem(std::make_unique<BeginFrameAction>(
      [&] { w.scene().CreateGameObject("Early")->AddComponent<Recorder>(log, "early"); }));

  w.Frame();
  // The spawner was created first, so it updates before "early" does.
  EXPECT_THAT(Take(log), ElementsAre("early:Awake", "early:OnEnable", "early:Start", "late:Awake",
                                     "late:OnEnable", "early:Update", "early:LateUpdate"));
  w.Frame();
  // "late" woke during the previous frame but got neither Start, Update nor LateUpdate there. Its
  // Start comes first now, ahead of the updates of components that were already running.
  EXPECT_THAT(Take(log), ElementsAre("late:Start", "early:Update", "late:Update", "early:LateUpdate",
                                     "late:LateUpdate"));
}

// What a pass reaches when an update switches components on and off: those behind it wait for
// the next frame, those ahead run now, and leaving skips no neighbour.
TEST(Lifecycle, SwitchingDuringAPassReachesWhatLiesAheadOnly) {
  CallLog log;
  TestWorld w;
  // Execution orders put the switcher (order 0) between A and B, C.
  Recorder* early = w.scene().CreateGameObject("A")->AddComponent<Recorder>(log, "a", -1);
  GameObject* switcher = w.scene().CreateGameObject("Switcher");
  Recorder* ahead = w.scene().CreateGameObject("B")->AddComponent<Recorder>(log, "b", 1);
  w.scene().CreateGameObject("C")->AddComponent<Recorder>(log, "c", 1);
  // Gets the starts of the three recorders out of the way, so that the checked frame contains only
  // effects of the switching.
  w.Frame();
  early->SetEnabled(false);
  // Declared before the lambda so that it can be captured by reference. The pointer is filled in
  // when AddComponent returns, well before the next frame runs the action.
  Component* self = nullptr;
  self = switcher->AddComponent<OnUpdate>([&] {
    early->SetEnabled(true);
    self->SetEnabled(false);
    ahead->SetEnabled(false);
    ahead->SetEnabled(true);
  });
  Take(log);

  w.Frame();
  // "a" was behind the switcher, so it misses this Update but is back in time for LateUpdate. "b"
  // left and returned while still ahead and is updated once. "c" shows that the switcher's own
  // departure did not shift the pass past a neighbour.
  EXPECT_THAT(Take(log), ElementsAre("a:OnEnable", "b:OnDisable", "b:OnEnable", "b:Update", "c:Update",
                                     "a:LateUpdate", "b:LateUpdate", "c:LateUpdate"));
}

TEST(Lifecycle, ActivationCascadesThroughTheHierarchy) {
  CallLog log;
  TestWorld w;
  Scene& s = w.scene();
  GameObject* parent = s.CreateGameObject("Parent");
  GameObject* child = s.CreateGameObject("Child", parent);
  GameObject* grandchild = s.CreateGameObject("Grandchild", child);
  // Switched off before it receives its recorder, so "grand" has never woken when it is finally
  // activated further down.
  grandchild->SetActive(false);
  parent->AddComponent<Recorder>(log, "parent");
  auto* childRec = child->AddComponent<Recorder>(log, "child");
  auto* offRec = child->AddComponent<Recorder>(log, "off");
  grandchild->AddComponent<Recorder>(log, "grand");
  offRec->SetEnabled(false);
  EXPECT_THAT(Take(log), ElementsAre("parent:Awake", "parent:OnEnable", "child:Awake", "child:OnEnable",
                                     "off:Awake", "off:OnEnable", "off:OnDisable"));

  // Only components that were enabled report: "off" was already disabled and "grand" never woke.
  // The child's own flag stays true, since only its effective state changed.
  parent->SetActive(false);
  EXPECT_THAT(Take(log), ElementsAre("parent:OnDisable", "child:OnDisable"));
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());

  // Flags changed while inactive take effect, silently, on reactivation.
  childRec->SetEnabled(false);
  // The two flags swap while the parent is inactive, so reactivation enables "off" and leaves
  // "child" silent.
  offRec->SetEnabled(true);
  EXPECT_THAT(Take(log), IsEmpty());
  parent->SetActive(true);
  EXPECT_THAT(Take(log), ElementsAre("parent:OnEnable", "off:OnEnable"));
  EXPECT_FALSE(grandchild->ActiveInHierarchy()) << "the child keeps its own inactive flag";

  grandchild->SetActive(true);
  EXPECT_THAT(Take(log), ElementsAre("grand:Awake", "grand:OnEnable"));

  // Reparenting under an inactive object deactivates too.
  GameObject* shelf = s.CreateGameObject("Shelf");
  shelf->SetActive(false);
  grandchild->GetTransform().SetParent(&shelf->GetTransform());
  EXPECT_THAT(Take(log), ElementsAre("grand:OnDisable"));
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
  CallLog log;
  TestWorld w;
  Scene& s = w.scene();
  GameObject* parent = s.CreateGameObject("Parent");
  GameObject* child = s.CreateGameObject("Child", parent);
  parent->AddComponent<Recorder>(log, "parent");
  auto* disabled = child->AddComponent<Recorder>(log, "disabled");
  disabled->SetEnabled(false);
  // An inactive object with a recorder that never wakes. It must vanish along with its parent
  // without logging anything, unlike "disabled", which did wake.
  GameObject* asleep = s.CreateGameObject("Asleep", child);
  asleep->SetActive(false);
  asleep->AddComponent<Recorder>(log, "asleep");
  Ref<GameObject> parentRef(parent);
  Ref<GameObject> asleepRef(asleep);
  Ref<Recorder> disabledRef(disabled);
  w.Frame();
  Take(log);

  // The parent destroys itself in its own Update and still receives LateUpdate, because the
  // removal waits for the end of the frame.
  parent->AddComponent<OnUpdate>([&] { s.Destroy(parent); });
  w.Frame();
  EXPECT_THAT(Take(log), ElementsAre("parent:Update", "parent:LateUpdate", "parent:OnDisable",
                                     "parent:OnDestroy", "disabled:OnDestroy"))
      << "OnDisable only when enabled, OnDestroy only when woken";
  EXPECT_EQ(parentRef, nullptr);
  EXPECT_EQ(asleepRef, nullptr) << "children go with their parent";
  EXPECT_EQ(disabledRef, nullptr);
  EXPECT_EQ(s.Find("Child"), nullptr);
  EXPECT_EQ(s.ObjectCount(), 0u);
}

TEST(Lifecycle, DestroyedComponentLeavesItsObjectInPlace) {
  CallLog log;
  TestWorld w;
  GameObject* object = w.scene().CreateGameObject("Object");
  auto* doomed = object->AddComponent<Recorder>(log, "doomed");
  object->AddComponent<Recorder>(log, "kept");
  Ref<Recorder> doomedRef(doomed);
  w.scene().Destroy(doomed);
  EXPECT_TRUE(doomedRef) << "still answers until the end of the frame";
  w.Frame();
  EXPECT_EQ(doomedRef, nullptr);
  EXPECT_EQ(object->GetComponents<Recorder>().size(), 1u);
  // The scene's ordered list must drop the component as well as the object's own list, or later
  // passes would still reach it.
  EXPECT_EQ(w.scene().OrderedComponents().size(), 1u);
  Take(log);
  w.Frame();
  EXPECT_THAT(log, ElementsAre("kept:Update", "kept:LateUpdate"));
}

TEST(Lifecycle, LoadSceneKeepsOnlyObjectsMarkedToSurvive) {
  CallLog log;
  TestWorld w;
  Scene& s = w.scene();
  GameObject* keeper = s.CreateGameObject("Keeper");
  keeper->AddComponent<Recorder>(log, "keeper");
  s.DontDestroyOnLoad(keeper);
  GameObject* level = s.CreateGameObject("Level");
  level->AddComponent<Recorder>(log, "level");
  // The component running the load is destroyed by it, and so is one later in the same pass.
  level->AddComponent<OnUpdate>([&] {
    // The load runs inside the Update pass. "after" has order 5, so its turn was still to come
    // when the load destroyed it, and it must not be called.
    s.LoadScene(
        [&](Scene& i_Scene) { i_Scene.CreateGameObject("Next")->AddComponent<Recorder>(log, "next"); });
  });
  s.CreateGameObject("After")->AddComponent<Recorder>(log, "after", 5);
  Ref<GameObject> levelRef(level);
  w.Frame();

  EXPECT_EQ(levelRef, nullptr);
  EXPECT_NE(s.Find("Keeper"), nullptr);
  EXPECT_NE(s.Find("Next"), nullptr);
  EXPECT_EQ(s.Find("After"), nullptr);
  EXPECT_THAT(log, ::testing::Not(::testing::Contains("after:Update")));
  EXPECT_THAT(log, ::testing::Contains("next:Start"));
  // The two roots are Keeper and Next.
  EXPECT_EQ(s.RootObjects().size(), 2u);
}

// Raw pointers to objects a load destroyed stay usable until the end of the frame; what is
// added to them never runs and is freed with them (ASan checks the freeing).
TEST(Lifecycle, AddingToAnObjectDestroyedThisFrameIsRefused) {
  CallLog log;
  TestWorld w;
  Scene& s = w.scene();
  GameObject* old = s.CreateGameObject("Old");
  // An empty load is enough to destroy Old, since it was not marked to survive.
  s.LoadScene({});
  old->AddComponent<Recorder>(log, "orphan");
  GameObject* child = s.CreateGameObject("Child", old);
  // The refused parent does not stop the child from being created: it becomes a root of the scene
  // and is the one object counted at the end.
  EXPECT_EQ(child->GetTransform().Parent(), nullptr);
  w.Frames(2);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(s.ObjectCount(), 1u);
}

TEST(Lifecycle, ApplicationNotificationsReachActiveEnabledComponents) {
  CallLog log;
  TestWorld w;
  Scene& s = w.scene();
  s.CreateGameObject("On")->AddComponent<Recorder>(log, "on");
  s.CreateGameObject("Disabled")->AddComponent<Recorder>(log, "disabled")->SetEnabled(false);
  GameObject* inactive = s.CreateGameObject("Inactive");
  inactive->AddComponent<Recorder>(log, "inactive");
  inactive->SetActive(false);
  Take(log);

  w.world.SetApplicationPaused(true);
  w.world.SetApplicationFocused(false);
  w.world.Quit();
  // The second request must not notify again, so "on:Quit" appears once in the log.
  w.world.Quit();
  EXPECT_THAT(log, ElementsAre("on:Pause", "on:Blur", "on:Quit"));
  EXPECT_TRUE(w.world.IsQuitRequested());
}

TEST(Lifecycle, LookupsByTypeAndName) {
  CallLog log;
  TestWorld w;
  Scene& s = w.scene();
  GameObject* root = s.CreateGameObject("Root");
  GameObject* hidden = s.CreateGameObject("Hidden", root);
  auto* deep = s.CreateGameObject("Deep", hidden)->AddComponent<Recorder>(log, "deep");
  hidden->SetActive(false);

  // Deep's own flag is still true, but its inactive parent makes it inactive in the hierarchy.
  // That hides it from a search by type unless inactive objects are asked for.
  EXPECT_EQ(s.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(s.FindObjectOfType<Recorder>(true), deep);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), deep);
  // The upward search starts at the object itself, so it finds the component it was called from.
  EXPECT_EQ(deep->GetGameObject().GetComponentInParent<Recorder>(), deep);
  EXPECT_EQ(s.Find("Deep"), &deep->GetGameObject()) << "finds inactive objects";
  EXPECT_EQ(root->FindDescendant("Deep"), &deep->GetGameObject());
  EXPECT_EQ(root->GetTransform().Find("Hidden/Deep"), &deep->GetTransform());
  EXPECT_EQ(root->GetTransform().Find("Deep"), nullptr) << "Find walks direct children only";
}

}  // namespace
}  // namespace Engine::Testing
