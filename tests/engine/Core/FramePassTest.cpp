#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/EngineTestWorld.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class NoPasses : public Component {};

class UpdatesOnly : public Component {
 public:
  void Update() override {}
};

class InheritsUpdate : public UpdatesOnly {};

class AllPasses : public Component {
 public:
  void FixedUpdate() override {}
  void Update() override {}
  void LateUpdate() override {}
};

// Its override is out of the scene's sight: it must still be called.
class PrivateLateUpdate : public Component {
 private:
  void LateUpdate() override {}
};

// Logs its updates under its id, then runs an optional action.
class Ticker : public Component {
 public:
  Ticker(CallLog& i_Log, std::string i_Id, int i_Order = 0) : m_Log(i_Log), m_Id(std::move(i_Id)), m_Order(i_Order) {}
  int GetExecutionOrder() const override { return m_Order; }
  void Update() override {
    m_Log.push_back(m_Id);
    if (action) action();
  }
  std::function<void()> action;

 private:
  CallLog& m_Log;
  std::string m_Id;
  int m_Order;
};

std::size_t Size(TestWorld& i_World, eFramePass i_Pass) { return i_World.scene().FramePassSize(i_Pass); }

TEST(FramePass, AComponentJoinsThePassesItsTypeOverrides) {
  TestWorld w;
  GameObject* object = w.scene().CreateGameObject("Object");
  object->AddComponent<NoPasses>();
  object->AddComponent<UpdatesOnly>();
  object->AddComponent<InheritsUpdate>();
  object->AddComponent<AllPasses>();
  object->AddComponent<PrivateLateUpdate>();
  w.Frame();
  EXPECT_EQ(Size(w, eFramePass::FixedUpdate), 1u);
  EXPECT_EQ(Size(w, eFramePass::Update), 3u);
  EXPECT_EQ(Size(w, eFramePass::LateUpdate), 2u);

  object->SetActive(false);
  EXPECT_EQ(Size(w, eFramePass::Update), 0u);
  object->SetActive(true);
  EXPECT_EQ(Size(w, eFramePass::Update), 3u);
}

TEST(FramePass, AnIdleComponentLeavesThePassAndRejoinsInItsPlace) {
  CallLog log;
  TestWorld w;
  Ticker* a = w.scene().CreateGameObject("A")->AddComponent<Ticker>(log, "a");
  Ticker* b = w.scene().CreateGameObject("B")->AddComponent<Ticker>(log, "b");
  Ticker* c = w.scene().CreateGameObject("C")->AddComponent<Ticker>(log, "c");
  b->SetFramePassIdle(eFramePass::Update, true);  // before its start
  w.Frame();
  EXPECT_THAT(log, ElementsAre("a", "c"));

  // Idle survives switching off and on; only the component itself ends it.
  log.clear();
  b->SetEnabled(false);
  b->SetEnabled(true);
  w.Frame();
  EXPECT_THAT(log, ElementsAre("a", "c"));

  log.clear();
  b->SetFramePassIdle(eFramePass::Update, false);
  w.Frame();
  EXPECT_THAT(log, ElementsAre("a", "b", "c"));

  // Leaving from inside its own call skips no neighbour.
  log.clear();
  a->action = [&] { a->SetFramePassIdle(eFramePass::Update, true); };
  w.Frames(2);
  EXPECT_THAT(log, ElementsAre("a", "b", "c", "b", "c"));
  EXPECT_TRUE(a->IsFramePassIdle(eFramePass::Update));
  EXPECT_FALSE(c->IsFramePassIdle(eFramePass::Update));
}

// Rejoining during the pass: called now when its turn is still to come, as if it had never left.
TEST(FramePass, RejoiningDuringThePassIsCalledOnlyWhenItsTurnIsAhead) {
  CallLog log;
  TestWorld w;
  Ticker* behind = w.scene().CreateGameObject("Behind")->AddComponent<Ticker>(log, "behind", -1);
  Ticker* waker = w.scene().CreateGameObject("Waker")->AddComponent<Ticker>(log, "waker");
  Ticker* ahead = w.scene().CreateGameObject("Ahead")->AddComponent<Ticker>(log, "ahead", 1);
  behind->SetFramePassIdle(eFramePass::Update, true);
  ahead->SetFramePassIdle(eFramePass::Update, true);
  waker->action = [&] {
    behind->SetFramePassIdle(eFramePass::Update, false);
    ahead->SetFramePassIdle(eFramePass::Update, false);
    waker->action = nullptr;
  };
  w.Frame();
  EXPECT_THAT(log, ElementsAre("waker", "ahead"));
  log.clear();
  w.Frame();
  EXPECT_THAT(log, ElementsAre("behind", "waker", "ahead"));

  // Leaving and coming back within one pass: called once, in its place.
  log.clear();
  waker->action = [&] {
    ahead->SetFramePassIdle(eFramePass::Update, true);
    ahead->SetEnabled(false);
    ahead->SetEnabled(true);
    ahead->SetFramePassIdle(eFramePass::Update, false);
  };
  w.Frame();
  EXPECT_THAT(log, ElementsAre("behind", "waker", "ahead"));
}

}  // namespace
}  // namespace Engine::Testing
