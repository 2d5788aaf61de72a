// The developer panels as a tester uses them in a development build: taps and keys.
#include <gtest/gtest.h>

#include <array>

#include "engine/Core/GameObject.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/GameFlow/GameManager.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Config/GameConfigBase.h"
#include "tests/support/GameTestWorld.h"

namespace Popfall::Testing {
namespace {

// Runs a development build, in which the debug panels exist. The world is created without
// starting, so that SetUp() can add the event system before the game starts.
class DebugPanelsTest : public ::testing::Test {
 protected:
  // Taps reach the UI through the event system, as in the window.
  void SetUp() override {
    m_World.World().AddSystem(std::make_unique<Engine::EventSystem>());
    m_World.StartGame();
  }
  // The hide button's setting lives in the shared config and would outlast the test. Resetting it
  // here also works when an ASSERT has ended the test early.
  ~DebugPanelsTest() override {
    BrindleSDKSlim::GameConfigBase::Current().Debug.SetShowGameLoopButtons(true);
  }

  Engine::GameObject* Find(const char* i_Name) { return m_World.Scene().Find(i_Name); }
  // Gives null when the panel itself is missing, which Shown() reads as not shown.
  Engine::GameObject* Below(const char* i_Panel, const char* i_Name) {
    Engine::GameObject* panel = Find(i_Panel);
    return panel ? panel->FindDescendant(i_Name) : nullptr;
  }
  bool Shown(Engine::GameObject* i_Object) { return i_Object && i_Object->ActiveInHierarchy(); }
  // Taps the middle of the object: opposite corners at (0, 0) and (100, 40) give (50, 20). An
  // ASSERT that fails here leaves this helper only, and the calling test goes on. The frames
  // afterwards let the press and its effect go through.
  void Tap(Engine::GameObject* i_Object) {
    ASSERT_TRUE(Shown(i_Object));
    std::array<Engine::Vector2, 4> corners;
    ASSERT_TRUE(i_Object->GetComponent<Engine::RectTransform>()->ScreenCorners(corners));
    m_World.Input().GetVirtualPointer().Tap((corners[0] + corners[2]) * 0.5f);
    m_World.RunFrames(3);
  }

  TestWorld m_World{TestWorldOptions{.developmentBuild = true, .start = false}};
};

TEST_F(DebugPanelsTest, TheGameLoopPanelUnfoldsSendsItsActionsAndHides) {
  m_World.RunFrames(2);
  // Kept for the whole test, since folding and hiding switch the object off without destroying it.
  Engine::GameObject* buttons = Below("GameLoop Buttons", "Buttons");
  EXPECT_TRUE(Shown(Below("GameLoop Buttons", "Switch Buttons State")));
  EXPECT_FALSE(Shown(buttons)) << "the panel starts folded";

  Tap(Below("GameLoop Buttons", "Switch Buttons State"));
  EXPECT_TRUE(Shown(buttons));
  EXPECT_EQ(Below("GameLoop Buttons", "Switch Buttons State")
                ->FindDescendant("Text")
                ->GetComponent<Engine::Text>()
                ->GetText(),
            "Loop -");
  // Read before the tap, so the check does not depend on the level the store starts with.
  const int level = StorageManager::Instance().CurrentLevel();
  Tap(buttons->FindDescendant("NextLevel"));
  EXPECT_EQ(StorageManager::Instance().CurrentLevel(), level + 1);

  Tap(Below("GameLoop Buttons", "Hide Button"));
  EXPECT_FALSE(Shown(Below("GameLoop Buttons", "Switch Buttons State")));
  EXPECT_FALSE(Shown(buttons));
  // With the panel hidden there is no button left to tap, so the key is the way back.
  m_World.TapKey(Engine::Key::B);  // "Toggle GameLoop Buttons"
  m_World.RunFrames(1);
  EXPECT_TRUE(Shown(Below("GameLoop Buttons", "Switch Buttons State")));
}

TEST_F(DebugPanelsTest, ThePanelIsHiddenWhileALevelIsBeingLost) {
  m_World.RunFrames(2);
  // The state is set directly, without playing a round to its loss; the panel follows on the next
  // frame.
  GameManager::Instance().GameState = BrindleSDKSlim::eGameState::GameOver;
  m_World.RunFrames(1);
  EXPECT_FALSE(Shown(Below("GameLoop Buttons", "Switch Buttons State")));
  GameManager::Instance().GameState = BrindleSDKSlim::eGameState::Idle;
  m_World.RunFrames(1);
  EXPECT_TRUE(Shown(Below("GameLoop Buttons", "Switch Buttons State")));
}

TEST_F(DebugPanelsTest, TheFrameRateDisplayFollowsItsButtonAndKey) {
  // Gives the counter half a second of frames at 60 per second before its text is read.
  m_World.RunFrames(30);
  Engine::GameObject* display = Below("FPS Counter", "FPS");
  EXPECT_FALSE(Shown(display));
  Tap(Below("FPS Counter", "Toggle Button"));
  ASSERT_TRUE(Shown(display));
  EXPECT_EQ(display->FindDescendant("Text")->GetComponent<Engine::Text>()->GetText(), "FPS 60");
  m_World.TapKey(Engine::Key::F3);
  EXPECT_FALSE(Shown(display));
  m_World.TapKey(Engine::Key::F3);
  EXPECT_TRUE(Shown(display));

  BrindleSDKSlim::GameConfigBase::Current().Debug.m_ShowFPSCounter = false;
  m_World.RunFrames(1);
  EXPECT_FALSE(Shown(Below("FPS Counter", "Toggle Button")));
  EXPECT_FALSE(Shown(display)) << "the display goes with its toggle";
  // Put back for later tests, as the fixture's destructor resets only the game loop flag. Between
  // the change and this line there are only EXPECTs, which do not end the test; an ASSERT there
  // could skip this step.
  BrindleSDKSlim::GameConfigBase::Current().Debug.m_ShowFPSCounter = true;
}

// Uses the default options, unlike the fixture, which asks for a development build.
TEST(DebugPanelsRelease, AReleaseBuildMakesNoDebugObject) {
  TestWorld world;
  world.RunFrames(2);
  EXPECT_EQ(world.Scene().Find("GameLoop Buttons"), nullptr);
  EXPECT_EQ(world.Scene().Find("FPS Counter"), nullptr);
}

}  // namespace
}  // namespace Popfall::Testing
