/*
 * Checks the menu buttons: wiring and reset of handlers, the disabled look, the press animation,
 * the delayed fade-in and the toggle built on a button. The fixture builds a button with its parts
 * during a scene load and keeps references to the icon, label and module for the tests. Taps are
 * direct calls of the pointer handlers, and frames are run where an animation needs time. Handlers
 * count only from a Setup until the next ResetState, and another Setup in between has no effect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"
#include "sdk/Menus/Buttons/ExtendedButtonModuleBehaviour.h"
#include "sdk/Menus/Buttons/ExtendedButton_FadeAnim.h"
#include "sdk/Menus/Buttons/ImageToggle.h"
#include "sdk/Menus/Buttons/ToggleButton2.h"
#include "tests/sdk/SdkTestWorld.h"

namespace BrindleSDKSlim {
namespace {

// A button with a child image, a child text and a colour-multiply module, on a canvas-less
// object tree: taps are sent to it as the event system sends them.
class ButtonsTest : public ::testing::Test {
 protected:
  // The config is installed by address, so TearDown withdraws it before the fixture member goes
  // away.
  void SetUp() override { GameConfigBase::OnAssetInstalled(&config); }
  void TearDown() override { GameConfigBase::OnAssetInstalled(nullptr); }

  // Builds the button and all its parts, and stores the icon, label and module in the fixture for
  // the tests to inspect. It must run inside a scene load, which Build takes care of. The part
  // colours differ between channels, so a channel that is swapped or left out of the tint shows
  // up.
  template <typename T = ExtendedButton>
  T& MakeButton() {
    Engine::Scene& scene = world.Scene();
    Engine::GameObject* object = scene.CreateGameObject("Button");
    object->AddComponent<Engine::RectTransform>();
    auto* own = object->AddComponent<Engine::Image>();
    auto* button = object->AddComponent<T>();
    button->m_OriginalImage = own;
    button->m_CanvasGroup = object->AddComponent<Engine::CanvasGroup>();
    icon = scene.CreateGameObject("Icon", object)->AddComponent<Engine::Image>();
    icon->color = Engine::Color(1.f, 0.5f, 0.25f, 1.f);
    label = scene.CreateGameObject("Label", object)->AddComponent<Engine::Text>();
    label->color = Engine::Color(0.2f, 0.4f, 0.6f, 1.f);
    // The button's own image is listed with the icon on purpose: the tint test checks that it is
    // left out of the multiplication.
    button->m_Images = {icon, own};
    button->m_Texts = {label};
    Engine::GameObject* moduleObject = scene.CreateGameObject("Badge", object);
    module = moduleObject->AddComponent<ExtendedButtonModuleBehaviour>();
    module->m_Image = moduleObject->AddComponent<Engine::Image>();
    module->m_Image->color = Engine::Color(0.5f, 1.f, 0.5f, 1.f);
    button->m_Modules = {module};
    return *button;
  }

  // Built as a scene is loaded, so the components wake and start as in the game.
  template <typename T = ExtendedButton>
  T& Build() {
    // Filled by the builder lambda through its reference capture. Load has to call the builder
    // before it returns, because the pointer is dereferenced right after.
    T* made = nullptr;
    world.Load([&](Engine::Scene&) { made = &MakeButton<T>(); });
    return *made;
  }

  // Sends press, release and click in that order, as a real tap does. The handlers are called even
  // on a button that is not interactable, so refusing the click is up to the button.
  static void Tap(ExtendedButton& i_Button) {
    Engine::PointerEventData data;
    i_Button.OnPointerDown(data);
    i_Button.OnPointerUp(data);
    i_Button.OnPointerClick(data);
  }

  // Declared before world and so destroyed after it: the buttons never outlive the settings.
  GameConfigBase config;
  Testing::SdkTestWorld world;
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Text> label;
  Engine::Ref<ExtendedButtonModuleBehaviour> module;
};

TEST_F(ButtonsTest, SetupWiresOnceUntilAResetAndTheResetDropsEveryHandler) {
  ExtendedButton& button = Build();
  std::vector<int> clicks;
  int downs = 0;
  int changes = 0;
  // The empty braces leave the handlers in between unset; the last argument is told about changes
  // of interactivity.
  button.Setup([&] { clicks.push_back(1); }, [&](Engine::PointerEventData&) { ++downs; }, {}, {}, {}, {},
               [&](bool, eButtonInteractivityChangeReason) { ++changes; });
  // This handler must never run: the set-up is still in force, so the click list goes from 1 to 3
  // and 2 does not appear.
  button.Setup([&] { clicks.push_back(2); });
  Tap(button);
  EXPECT_EQ(clicks, std::vector<int>{1}) << "the second set-up changed nothing";
  EXPECT_EQ(downs, 1);

  button.ResetState();
  EXPECT_FALSE(button.IsSetup());
  EXPECT_FALSE(button.Interactable());
  EXPECT_EQ(changes, 0) << "a reset replaces the callback before it could be told";
  Tap(button);
  EXPECT_EQ(clicks, std::vector<int>{1}) << "a reset button takes no click";

  // After the reset a new set-up takes effect again. It passes no press handler, so a count of
  // downs above 1 would mean that the old one survived.
  button.Setup([&] { clicks.push_back(3); });
  Tap(button);
  EXPECT_EQ(clicks, (std::vector<int>{1, 3}));
  EXPECT_EQ(downs, 1) << "the old press handler went with the reset";
}

TEST_F(ButtonsTest, TheDisabledLookTintsChildrenAndModulesAndIsUndoneExactly) {
  ExtendedButton& button = Build();
  // Copies taken before the first change, since the exact restoration is compared against them
  // later.
  const Engine::Color iconColor = icon->color;
  const Engine::Color labelColor = label->color;
  const Engine::Color badgeColor = module->m_Image->color;
  const Engine::Color ownColor = button.m_OriginalImage->color;
  const Engine::Color disabled = button.colors.disabledColor;
  button.Setup([] {});

  button.SetInteractable(false);
  // Each channel is multiplied on its own, alpha included: the icon's green of 0.5 becomes 0.5 *
  // disabled.g.
  EXPECT_EQ(icon->color, Engine::Color(iconColor.r * disabled.r, iconColor.g * disabled.g,
                                       iconColor.b * disabled.b, iconColor.a * disabled.a));
  EXPECT_EQ(label->color.r, labelColor.r * disabled.r);
  EXPECT_EQ(module->m_Image->color.g, badgeColor.g * disabled.g);
  EXPECT_EQ(button.m_OriginalImage->color, ownColor) << "the toolkit tints the button's own image";
  EXPECT_EQ(button.CurrentAssetsState(), eButtonState::Disabled);

  button.SetInteractable(false);  // twice disabled: the recorded colours stay the normal ones
  // Had the second disable recorded the tinted colours as normal, the icon would come back as its
  // colour times the disabled colour.
  button.SetInteractable(true);
  EXPECT_EQ(icon->color, iconColor);
  EXPECT_EQ(label->color, labelColor);
  EXPECT_EQ(module->m_Image->color, badgeColor);

  int changes = 0;
  button.OnInteractivityChanged = [&](bool, eButtonInteractivityChangeReason) { ++changes; };
  // With the reason Reset the button is disabled but not tinted. The callback is still told once,
  // unlike in ResetState, which replaces it first.
  button.SetInteractable(false, eButtonInteractivityChangeReason::Reset);
  EXPECT_EQ(icon->color, iconColor) << "a reset leaves the look";
  EXPECT_FALSE(button.Interactable());
  EXPECT_EQ(changes, 1);
}

TEST_F(ButtonsTest, APunchPressShakesTheScaleAndTheReleaseSnapsItBack) {
  // Both settings are in place before the button is built and pressed; together they select the
  // punch.
  config.Menus.ExtendedButtonCanDoScaleAnim = true;
  config.Menus.ExtendedButtonScaleAnimType = eButtonScaleAnim::Punch;
  ExtendedButton& button = Build();
  button.Setup([] {});
  Engine::PointerEventData data;
  button.OnPointerDown(data);
  // Six frames are 0.1 s at 60 frames a second, short enough to catch the punch while it is
  // moving.
  world.RunFrames(6);
  EXPECT_NE(button.GetTransform().LocalScale().x, 1.f) << "the punch is running";
  button.OnPointerUp(data);
  EXPECT_EQ(button.GetTransform().LocalScale(), Engine::Vector3(1.f));
  // Half a second more: a punch that was only reset and not stopped would move the scale again in
  // this time.
  world.RunFrames(30);
  EXPECT_EQ(button.GetTransform().LocalScale(), Engine::Vector3(1.f)) << "the punch was stopped";
}

TEST_F(ButtonsTest, AFadeButtonTakesNoClickUntilItsDelayHasPassedInRealTime) {
  auto& button = Build<ExtendedButton_FadeAnim>();
  int clicks = 0;
  // The click waits 2 s and the fade then takes 0.5 s. The button starts fully transparent.
  button.Setup(TweenData{2.f, 0.5f, Engine::Ease::Linear, 0}, [&] { ++clicks; });
  EXPECT_EQ(button.m_CanvasGroup->alpha, 0.f);
  Engine::Time::SetTimeScale(0.f);  // a paused game: the delay and the fade count real time
  world.RunFrames(100);             // 1.67 s
  Tap(button);
  EXPECT_EQ(clicks, 0);
  world.RunFrames(20);  // past 2 s
  Tap(button);
  EXPECT_EQ(clicks, 1);
  // With these 40 frames 160 have run, about 2.67 s, which is past the 2.5 s of delay and fade
  // together.
  world.RunFrames(40);
  EXPECT_FLOAT_EQ(button.m_CanvasGroup->alpha, 1.f);
  Engine::Time::SetTimeScale(1.f);

  // A reset ends the pending steps at once: visible, then not interactable like any reset button.
  button.Setup(TweenData{2.f, 0.5f, Engine::Ease::Linear, 0}, [] {});
  button.ResetState();
  // Works only because of the reset before it. The alpha of 0 and the blocked button show that the
  // new delay began from its start and that nothing of the old sequence makes the button visible
  // or clickable.
  button.Setup(TweenData{5.f, 1.f, Engine::Ease::Linear, 0}, [&] { ++clicks; });
  EXPECT_EQ(button.m_CanvasGroup->alpha, 0.f);
  EXPECT_FALSE(button.Interactable());
}

TEST_F(ButtonsTest, AToggleReportsToTheCallbackOfItsSetOnlyFromTheNextClick) {
  // Raw pointers filled in while the scene loads, so that the test can reach the parts afterwards.
  Engine::GameObject* row = nullptr;
  ExtendedButton* button = nullptr;
  ImageToggle* images = nullptr;
  ToggleButton2* toggle = nullptr;
  world.Load([&](Engine::Scene& scene) {
    row = scene.CreateGameObject("Toggle");
    scene.CreateGameObject("Title", row)->AddComponent<Engine::Text>();
    Engine::GameObject* face = scene.CreateGameObject("Button", row);
    button = face->AddComponent<ExtendedButton>();
    images = face->AddComponent<ImageToggle>();
    images->OnImage = scene.CreateGameObject("On", face)->AddComponent<Engine::Image>();
    images->OffImage = scene.CreateGameObject("Off", face)->AddComponent<Engine::Image>();
    // Added last, when the title, the button and the images exist. The test hands it no
    // references, so the toggle has to find these parts below its own object.
    toggle = row->AddComponent<ToggleButton2>();
  });

  std::vector<bool> reported;
  // The initial value sets the title and the visible image but is not reported; only a change by
  // the player is.
  toggle->Set("声音", true, [&](bool i_On) { reported.push_back(i_On); });
  EXPECT_TRUE(reported.empty());
  EXPECT_TRUE(images->OnImage->GetGameObject().ActiveSelf());
  EXPECT_FALSE(images->OffImage->GetGameObject().ActiveSelf());
  EXPECT_EQ(row->FindDescendant("Title")->GetComponent<Engine::Text>()->GetText(), "声音");

  // The tap goes to the inner button, not to the toggle. The toggle flips from true to false,
  // reports the new value once and swaps the images.
  Tap(*button);
  EXPECT_EQ(reported, std::vector<bool>{false});
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_TRUE(images->OffImage->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace BrindleSDKSlim
