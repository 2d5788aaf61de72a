/*
 * Drives the menu manager through opening, closing, reopening, resetting and blocking screens, and
 * checks what becomes visible, clickable and recorded as open. The fixture builds the SDK
 * managers, a menu manager and three hidden screens under one registry object; two of the screens
 * share a class. Tests then call the manager and step the world frame by frame, because fades and
 * their completion happen in later tween passes, not inside the call. Counters in the alpha screen
 * show how often it was enabled, disabled and started.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/PointerEventData.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/Menus/Screens/IExtendedButton.h"
#include "sdk/Menus/Screens/MenuManagerBase.h"
#include "sdk/Menus/Screens/MenuScreenBase.h"
#include "sdk/Menus/Screens/MenuScreensRefs.h"
#include "tests/sdk/SdkScene.h"
#include "tests/sdk/SdkTestWorld.h"

namespace BrindleSDKSlim {
namespace {

using Names = std::vector<std::string>;

// A toolkit button with the screens' button interface, wired by its owner's Setup until a reset,
// as the game's extended buttons are.
class FakeExtendedButton : public Engine::Button, public IExtendedButton {
 public:
  // A second call while wired returns early, so enabling twice without a reset leaves one listener
  // and a tap counts once. Only ResetState opens the way for new wiring.
  void Setup(std::function<void()> i_OnClick) {
    if (m_IsSetup) return;
    m_IsSetup = true;
    onClick.Add(std::move(i_OnClick));
    Engine::Button::SetInteractable(true);
  }
  void ResetState() override {
    m_IsSetup = false;
    onClick.Clear();
    Engine::Button::SetInteractable(false);
  }
  // Forwards calls made through the button interface to the toolkit button. The qualified name
  // matters: a plain SetInteractable here would call itself without end.
  void SetInteractable(bool i_Value) override { Engine::Button::SetInteractable(i_Value); }
  // Goes through the pointer click handler instead of invoking onClick directly, so the button's
  // own click handling takes part in the result.
  void Tap() {
    Engine::PointerEventData data;
    OnPointerClick(data);
  }

 private:
  bool m_IsSetup = false;
};

// Wires its start button each time it is enabled, as the game's screens do.
class Screen_Alpha : public MenuScreenBase {
 public:
  // Must have run before the screen is enabled, since OnEnable dereferences the button found here.
  // The lookup is by object name, so a screen of this class needs a descendant called "Start
  // Button".
  void SetRefs() override {
    MenuScreenBase::SetRefs();
    m_StartButton = GetGameObject().FindDescendant("Start Button")->GetComponent<FakeExtendedButton>();
  }
  void OnEnable() override {
    ++enables;
    m_StartButton->Setup([this] { ++starts; });
  }
  void OnDisable() override { ++disables; }
  FakeExtendedButton& StartButton() { return *m_StartButton; }

  int enables = 0, disables = 0, starts = 0;

 private:
  FakeExtendedButton* m_StartButton = nullptr;
};

class Screen_Beta : public MenuScreenBase {};

// A hidden screen: "Canvas Group", an interactable and a non-interactable plain button, and a
// start button.
template <typename T>
T& AddScreen(Engine::Scene& i_Scene, Engine::GameObject* i_Parent, const char* i_Name) {
  Engine::GameObject* object = i_Scene.CreateGameObject(i_Name, i_Parent);
  T* screen = object->AddComponent<T>();
  Engine::GameObject* group = i_Scene.CreateGameObject("Canvas Group", object);
  group->AddComponent<Engine::CanvasGroup>();
  i_Scene.CreateGameObject("Plain On", group)->AddComponent<Engine::Button>();
  i_Scene.CreateGameObject("Plain Off", group)->AddComponent<Engine::Button>()->SetInteractable(false);
  i_Scene.CreateGameObject("Start Button", group)->AddComponent<FakeExtendedButton>();
  // Hidden only after the children exist, and left that way, so the first OnEnable comes with the
  // first open and the enables counter then reads 1.
  object->SetActive(false);
  return *screen;
}

class MenuScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Load([this](Engine::Scene& i_Scene) {
      Testing::BuildSdkManagers(i_Scene);
      i_Scene.CreateGameObject("MenuManager")->AddComponent<MenuManagerBase>();
      Engine::GameObject* screens = i_Scene.CreateGameObject("Screens");
      screens->AddComponent<MenuScreensRefs>();
      alpha = &AddScreen<Screen_Alpha>(i_Scene, screens, "Welcome");
      beta = &AddScreen<Screen_Beta>(i_Scene, screens, "Gameplay");
      // Same class as the first screen under another object name, to show which of the two a
      // lookup by class finds.
      duplicate = &AddScreen<Screen_Alpha>(i_Scene, screens, "Welcome Copy");
    });
    world.RunFrames(1);
  }
  MenuManagerBase& Menu() { return MenuManagerBase::Instance(); }
  static float Alpha(MenuScreenBase& i_Screen) {
    return i_Screen.GetGameObject()
        .FindDescendant("Canvas Group")
        ->GetComponent<Engine::CanvasGroup>()
        ->alpha;
  }
  static Engine::Button& Plain(MenuScreenBase& i_Screen, const char* i_Name) {
    return *i_Screen.GetGameObject().FindDescendant(i_Name)->GetComponent<Engine::Button>();
  }
  static bool IsActive(MenuScreenBase& i_Screen) { return i_Screen.GetGameObject().ActiveSelf(); }
  // Opens without animation, so a single frame completes the fade; tests that call this start from
  // a fully open screen.
  void OpenAlpha() {
    Menu().OpenMenuScreen("Screen_Alpha");
    world.RunFrames(1);
    ASSERT_TRUE(Menu().IsScreenOpened("Screen_Alpha"));
  }

  Testing::SdkTestWorld world;
  Screen_Alpha* alpha = nullptr;
  Screen_Beta* beta = nullptr;
  Screen_Alpha* duplicate = nullptr;
};

// A screen counts as open from the end of its fade in: the next tween pass without animation, the
// menu record's ScreenFadeInDuration (0.25 s) with it.
TEST_F(MenuScreensTest, AScreenCountsAsOpenOnlyOnceItsFadeInHasCompleted) {
  struct Case {
    bool animate;
    int framesToOpen;
  } cases[] = {{false, 1}, {true, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animate);
    Menu().OpenMenuScreen("Screen_Beta", c.animate);
    EXPECT_TRUE(IsActive(*beta));
    EXPECT_EQ(Alpha(*beta), 0.f);
    // Stops one frame short of the expected end: no frames at all without animation, 14 of 15 with
    // it (0.25 s at 60 frames per second). The single frame that follows must then complete the
    // fade.
    world.RunFrames(c.framesToOpen - 1);
    EXPECT_FALSE(Menu().IsScreenOpened("Screen_Beta"));
    EXPECT_LT(Alpha(*beta), 1.f);
    world.RunFrames(1);
    EXPECT_TRUE(Menu().IsScreenOpened("Screen_Beta"));
    EXPECT_EQ(Alpha(*beta), 1.f);
    // Screens are opened by class name but recorded by object name, so "Screen_Beta" appears here
    // as "Gameplay".
    EXPECT_EQ(Menu().OpenedScreens, Names{"Gameplay"});
    // The next case needs a closed screen to start from; the frame after this lets the close
    // finish.
    Menu().CloseMenuScreen("Screen_Beta");
    world.RunFrames(1);
  }
}

TEST_F(MenuScreensTest, ClosingResetsTheButtonsAndKeepsTheRecordUntilTheFadeOutEnds) {
  OpenAlpha();
  Menu().CloseMenuScreen("Screen_Alpha", true);  // ScreenFadeOutDuration: 0.15 s
  // The buttons go dead as soon as the close is requested, before a frame has run, so a tap during
  // the fade out can't start anything.
  EXPECT_FALSE(Plain(*alpha, "Plain On").Interactable());
  alpha->StartButton().Tap();
  EXPECT_EQ(alpha->starts, 0);
  // 0.15 s is nine frames. After eight the screen is still active and still counts as open; the
  // ninth removes the record and deactivates the object.
  world.RunFrames(8);
  EXPECT_TRUE(Menu().IsScreenOpened("Screen_Alpha"));
  EXPECT_TRUE(IsActive(*alpha));
  world.RunFrames(1);
  EXPECT_FALSE(Menu().IsScreenOpened("Screen_Alpha"));
  EXPECT_FALSE(IsActive(*alpha));
  EXPECT_EQ(Alpha(*alpha), 0.f);

  // Reopened, the plain buttons get their collected flags back and the screen wires itself anew.
  OpenAlpha();
  EXPECT_TRUE(Plain(*alpha, "Plain On").Interactable());
  EXPECT_FALSE(Plain(*alpha, "Plain Off").Interactable());
  alpha->StartButton().Tap();
  EXPECT_EQ(alpha->starts, 1);
}

TEST_F(MenuScreensTest, ClosingRightAfterOpeningNeverRecordsTheScreen) {
  // Both calls fall in the same frame, so the close overtakes a fade in that has not completed.
  // Several frames are checked one by one because a late completion could otherwise record the
  // screen after it was closed.
  Menu().OpenMenuScreen("Screen_Beta");
  Menu().CloseMenuScreen("Screen_Beta");
  for (int frame = 0; frame < 3; ++frame) {
    world.RunFrames(1);
    EXPECT_TRUE(Menu().OpenedScreens.empty());
  }
  EXPECT_FALSE(IsActive(*beta));
}

// The close start reset the buttons; an object that stayed active would never be wired again.
TEST_F(MenuScreensTest, ReopeningDuringTheFadeOutOpensTheScreenFreshlyWired) {
  OpenAlpha();
  Menu().CloseMenuScreen("Screen_Alpha", true);
  world.RunFrames(3);
  // Three frames into the nine of the fade out. The open has to switch the object off and on
  // again, hence one disable and a second enable, so that OnEnable wires the start button anew.
  Menu().OpenMenuScreen("Screen_Alpha");
  EXPECT_EQ(alpha->disables, 1);
  EXPECT_EQ(alpha->enables, 2);
  // One second is well past both fades, so a leftover fade out would have hidden the screen by
  // now.
  world.RunFrames(60);
  EXPECT_TRUE(IsActive(*alpha));
  EXPECT_EQ(Alpha(*alpha), 1.f);
  EXPECT_EQ(Menu().OpenedScreens, Names{"Welcome"});
  EXPECT_TRUE(Plain(*alpha, "Plain On").Interactable());
  alpha->StartButton().Tap();
  EXPECT_EQ(alpha->starts, 1);
}

// A reset involves no fades or notifications: afterwards no screen counts as open, even one that
// stays visible, and a fade that was running records nothing later.
TEST_F(MenuScreensTest, AGameResetHidesOrShowsEachScreenByHideOnReset) {
  // Beta is fully open and opts out of hiding, while alpha is two frames into its 15 frame fade in
  // when the reset comes. The reset has to deal with a finished and a running fade together.
  beta->m_HideOnReset = false;
  Menu().OpenMenuScreen("Screen_Beta");
  world.RunFrames(1);
  Menu().OpenMenuScreen("Screen_Alpha", true);
  world.RunFrames(2);
  GameManagerBase::Instance().ResetGame();
  // Long enough for the interrupted fade in to have ended, had it survived the reset.
  world.RunFrames(30);
  EXPECT_TRUE(Menu().OpenedScreens.empty());
  struct Case {
    MenuScreenBase* screen;
    bool active;
    float alpha;
  } cases[] = {{alpha, false, 0.f}, {beta, true, 1.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen->GetName());
    EXPECT_EQ(IsActive(*c.screen), c.active);
    EXPECT_EQ(Alpha(*c.screen), c.alpha);
  }
}

TEST_F(MenuScreensTest, TheRegistryKeepsTheFirstScreenOfAClassAndIgnoresUnknownNames) {
  EXPECT_EQ(Menu().GetMenuScreen<Screen_Alpha>(), alpha);
  EXPECT_EQ(Menu().GetMenuScreen<Screen_Beta>(), beta);
  // No screen has this class name; the call must leave the manager able to open the next one as
  // usual.
  Menu().OpenMenuScreen("Screen_Gamma");
  Menu().OpenMenuScreen("Screen_Beta");
  world.RunFrames(1);
  EXPECT_FALSE(Menu().IsScreenOpened("Screen_Gamma"));
  EXPECT_EQ(Menu().OpenedScreens, Names{"Gameplay"});
  EXPECT_FALSE(IsActive(*duplicate));

  Menu().CloseAll();
  world.RunFrames(1);
  EXPECT_TRUE(Menu().OpenedScreens.empty());

  // Without its registry the manager finds no screen, so opening does nothing, and asking whether
  // a screen is open still answers no.
  Menu().MenuScreensRefs.Reset();  // as before the registry woke
  Menu().OpenMenuScreen("Screen_Beta");
  EXPECT_FALSE(IsActive(*beta));
  EXPECT_FALSE(Menu().IsScreenOpened("Screen_Beta"));
}

TEST_F(MenuScreensTest, TheDeveloperCommandsListAndHideTheDirectChildScreens) {
  auto& registry = *world.Scene().FindObjectOfType<MenuScreensRefs>();
  OpenAlpha();
  registry.FillScreensList();
  // The list holds the direct children in scene order, including the second screen of the alpha
  // class, which a lookup by class passes over.
  ASSERT_EQ(registry.ScreensList.size(), 3u);
  EXPECT_EQ(registry.ScreensList[1], beta);
  registry.HideScreensList();
  EXPECT_FALSE(IsActive(*alpha));
}

// While a rewarded video plays the screen's buttons are blocked; the timer counts game time.
TEST_F(MenuScreensTest, BlockedButtonsUnblockAfterTheRewardedVideoBlockDuration) {
  OpenAlpha();
  alpha->SetButtonsInteractivityOff(true);
  EXPECT_FALSE(alpha->StartButton().Interactable());
  EXPECT_FALSE(Plain(*alpha, "Plain On").Interactable());
  Engine::Time::SetTimeScale(2.f);
  // At double speed 88 frames make 88 / 60 * 2 = 2.93 s and three more make 3.03 s, so the block
  // ends between the two. Counted in real time, 91 frames would be only 1.52 s and the buttons
  // would still be blocked.
  world.RunFrames(88);  // 2.93 s of game time
  EXPECT_FALSE(alpha->StartButton().Interactable());
  world.RunFrames(3);
  EXPECT_TRUE(alpha->StartButton().Interactable());
  // Unblocking switches on even the button that was built non-interactable; reopening a screen, in
  // contrast, brings back its collected flag.
  EXPECT_TRUE(Plain(*alpha, "Plain Off").Interactable());
}

}  // namespace
}  // namespace BrindleSDKSlim
