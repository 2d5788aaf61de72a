/*
 * Runs the menu animators, one-shot tweens, simple rotators, texture panners and the notch overlay
 * in a stepped world and compares their values with hand-computed ones. Most animators are created
 * by one helper that configures them on an inactive object with linear easing, so progress is
 * proportional to time: at 60 frames per second, 30 frames are half of a one-second pass. The
 * tests cover starting, disabling, pausing and resetting, and which clock each animation follows.
 * The fixture uses a game manager with one extra exempt id, so a game reset can be told apart from
 * the animators' own rules.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Input/Screen.h"
#include "engine/Math/Gradient.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/Foundation/TweenIDsBase.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/Menus/Tweens/AnchorMover.h"
#include "sdk/Menus/Tweens/IphoneXDiagram.h"
#include "sdk/Menus/Tweens/Mover.h"
#include "sdk/Menus/Tweens/Rotator.h"
#include "sdk/Menus/Tweens/Scaler.h"
#include "sdk/Menus/Tweens/SimpleRotator.h"
#include "sdk/Menus/Tweens/SimpleRotatorV2.h"
#include "sdk/Menus/Tweens/SpriteColorChanger.h"
#include "sdk/Menus/Tweens/TextBlinker.h"
#include "sdk/Menus/Tweens/TweenAnimations.h"
#include "sdk/Menus/Tweens/UVPanner.h"
#include "sdk/Menus/Tweens/UVPannerPerformance.h"
#include "tests/sdk/SdkScene.h"
#include "tests/sdk/SdkTestWorld.h"

namespace BrindleSDKSlim {
namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr int k_Example = 1;  // a game-level id that the reset's kill spares

// A game manager whose game adds its own id to the reset exclusions, as the game does.
class GameManagerWithExample : public GameManagerBase {
 protected:
  std::vector<int> GameTweenIds() const override { return {k_Example}; }
};

// Each test gets a fresh world with the SDK managers already run for one frame, so a test's frame
// counts begin after that.
class TweenHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Load(&Testing::BuildSdkManagersWith<GameManagerWithExample>);
    world.RunFrames(1);
  }
  // An animator on a new object, set up by i_Setup before its object wakes and enables.
  template <typename T, typename Setup>
  T& Add(Setup&& i_Setup) {
    Engine::GameObject* object = world.Scene().CreateGameObject("Animated");
    // An active object would wake during AddComponent, before i_Setup has filled the fields, and
    // PlayWhenEnabled or a recorded initial state would then use defaults.
    object->SetActive(false);
    T& animator = *object->AddComponent<T>();
    // Set before i_Setup, so a test may still choose another ease. Linear easing is what lets the
    // expected values below be simple fractions.
    animator.Ease = Engine::Ease::Linear;
    i_Setup(animator);
    object->SetActive(true);
    return animator;
  }
  static float ScaleX(const Engine::Component& i_Component) {
    return i_Component.GetTransform().LocalScale().x;
  }
  static float PositionX(const Engine::Component& i_Component) {
    return i_Component.GetTransform().Position().x;
  }

  Testing::SdkTestWorld world;
};

TEST_F(TweenHelpersTest, AStartTimeStrictlyInsideThePassJumpsThereOnEnable) {
  struct Case {
    // A fraction of the pass, not seconds: 0.5 of a two-second pass from scale 1 to 3 gives 2,
    // where half a second would give 1.5. Both ends, 0 and 1, count as no jump and begin at the
    // initial scale.
    float startTime;
    float scaleAtOnce;
  } cases[] = {{0.5f, 2.f}, {0.f, 1.f}, {1.f, 1.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startTime);
    Scaler& scaler = Add<Scaler>([&](Scaler& i_Scaler) {
      i_Scaler.PlayWhenEnabled = true;
      i_Scaler.Duration = 2.f;
      i_Scaler.StartTime = c.startTime;
      i_Scaler.FinalScale = Vector3{3.f};
    });
    EXPECT_FLOAT_EQ(ScaleX(scaler), c.scaleAtOnce);
    scaler.GetGameObject().SetActive(false);  // a finished pass leaves the end value
    EXPECT_FLOAT_EQ(ScaleX(scaler), 3.f);
    scaler.GetGameObject().SetActive(true);  // back to the recorded scale, then the jump again
    EXPECT_FLOAT_EQ(ScaleX(scaler), c.scaleAtOnce);
    // Half a second is a quarter of the two-second pass, and a quarter of the way from 1 to 3 adds
    // 0.5 to wherever the pass began.
    world.RunFrames(30);
    EXPECT_NEAR(ScaleX(scaler), c.scaleAtOnce + 0.5f, 1e-3f);
  }
}

// The reset's kill spares the SDK's and the game's exempt ids; the animators themselves consult
// only the SDK's two, so every other animator stops and returns to its initial state.
TEST_F(TweenHelpersTest, AGameResetStopsAndRestoresEveryAnimatorExceptTheExemptIds) {
  // An animator keeps running only if it escapes the reset's kill and also recognises its id as
  // exempt. The game's own id in the last row passes the first test but not the second, so its
  // animator stops itself.
  struct Case {
    bool useTweenID;
    int id;
    bool keepsAnimating;
    bool escapesTheKill;
  } cases[] = {
      {false, AnimatorBase::k_NoId, false, false},
      {true, TweenIDsBase::Default, false, false},
      {true, TweenIDsBase::NoKillOnReset, true, true},
      {true, TweenIDsBase::RateUsRays, true, true},
      {false, k_Example, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Mover& mover = Add<Mover>([&](Mover& i_Mover) {
      i_Mover.UseTweenID = c.useTweenID;
      (c.useTweenID ? i_Mover.TweenID : i_Mover.Id) = c.id;
      i_Mover.FinalPosition = Vector3{10.f, 0.f, 0.f};
      i_Mover.Duration = 1.f;
    });
    mover.StartAnimation();
    // A tween without an id can't be found by id; the others must be registered under theirs, or
    // the kill would have nothing to match.
    EXPECT_EQ(Engine::Tweens::IsTweening(c.id), c.id != AnimatorBase::k_NoId);
    int completions = 0;
    // Tells the two ways of ending apart: a killed tween doesn't report completion, while a spared
    // one that its animator stops is completed and reports once.
    mover.Tween.OnComplete([&] { ++completions; });
    world.RunFrames(30);
    GameManagerBase::Instance().ResetGame();
    EXPECT_EQ(mover.Tween.IsActive(), c.keepsAnimating);
    EXPECT_EQ(completions, c.escapesTheKill && !c.keepsAnimating ? 1 : 0);  // a spared tween is stopped
    world.RunFrames(6);
    // 36 frames in total are 0.6 s of a one-second pass to 10, hence 6. A stopped mover is back at
    // its initial 0 and has stayed there for the six frames since.
    EXPECT_NEAR(PositionX(mover), c.keepsAnimating ? 6.f : 0.f, 1e-3f);
    // Ends the tweens that outlived the reset, so that one with an exempt id doesn't run on into
    // the next case.
    mover.GetGameObject().SetActive(false);
  }
}

TEST_F(TweenHelpersTest, DisablingStopsAFinitePassAtItsEndAndAnEndlessOneWhereItIs) {
  Mover& mover = Add<Mover>([](Mover& i_Mover) {
    i_Mover.FinalPosition = Vector3{10.f, 0.f, 0.f};
    i_Mover.PlayWhenEnabled = true;
  });
  Rotator& rotator = Add<Rotator>([](Rotator& i_Rotator) {
    i_Rotator.FinalLocalRotation = Vector3{0.f, 0.f, 360.f};
    i_Rotator.Duration = 4.f;
    // A negative count loops forever, so there is no end value to jump to when the object is
    // disabled.
    i_Rotator.LoopCount = -1;
    i_Rotator.PlayWhenEnabled = true;
  });
  world.RunFrames(30);
  mover.GetGameObject().SetActive(false);
  rotator.GetGameObject().SetActive(false);
  EXPECT_FLOAT_EQ(PositionX(mover), 10.f);
  // 360 degrees in 4 s is 90 per second, so after half a second the rotator stands at 45 and keeps
  // that angle.
  EXPECT_NEAR(rotator.GetTransform().LocalEulerAngles().z, 45.f, 0.1f);
  mover.GetGameObject().SetActive(true);
  // Enabling starts the pass over from the recorded initial position, not from the end value that
  // disabling left behind.
  EXPECT_FLOAT_EQ(PositionX(mover), 0.f);
}

TEST_F(TweenHelpersTest, EachStartBeginsAgainFromTheInitialState) {
  Mover& mover = Add<Mover>([](Mover& i_Mover) { i_Mover.FinalPosition = Vector3{10.f, 0.f, 0.f}; });
  AnchorMover& anchor = Add<AnchorMover>([](AnchorMover& i_Mover) {
    // The rect and its start position are in place before the object is activated, so the
    // animator's initial state is 5 and not a default.
    i_Mover.GetGameObject().AddComponent<Engine::RectTransform>()->SetAnchoredPosition({5.f, 5.f});
    i_Mover.FinalPosition = Vector3{25.f, 5.f, 0.f};
  });
  // The object's own scale is 1, the same as the final one. Without the explicit initial scale of
  // 2 this pass would have no distance to cover.
  Scaler& pulse = Add<Scaler>([](Scaler& i_Scaler) {
    i_Scaler.SetInitialScaleStart = true;
    i_Scaler.InitialScale = Vector3{2.f};
    i_Scaler.FinalScale = Vector3{1.f};
  });
  auto* rect = anchor.GetGameObject().GetComponent<Engine::RectTransform>();
  // The second round begins while the first pass is halfway through, so the start values hold only
  // if starting restores the initial state first.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    mover.StartAnimation();
    anchor.StartAnimation();
    pulse.StartAnimation();
    EXPECT_FLOAT_EQ(PositionX(mover), 0.f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 5.f);
    EXPECT_FLOAT_EQ(ScaleX(pulse), 2.f);
    world.RunFrames(30);
    // Halfway values: 0 to 10 gives 5, 5 to 25 gives 15, and 2 to 1 gives 1.5.
    EXPECT_NEAR(PositionX(mover), 5.f, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().x, 15.f, 1e-3f);
    EXPECT_NEAR(ScaleX(pulse), 1.5f, 1e-3f);
  }
}

TEST_F(TweenHelpersTest, PauseAndContinueHoldTheTweenAndDoNothingWithoutOne) {
  Mover& mover = Add<Mover>([](Mover& i_Mover) { i_Mover.FinalPosition = Vector3{10.f, 0.f, 0.f}; });
  // No animation has been started yet, so there is no tween to act on; neither call may create
  // one.
  mover.PauseAnimation();
  mover.ContinueAnimation();
  EXPECT_FALSE(mover.Tween.IsActive());
  mover.StartAnimation();
  world.RunFrames(30);
  mover.PauseAnimation();
  // Half a second passes while paused and must not count: x stays at 5, and the 15 frames after
  // continuing add 2.5.
  world.RunFrames(30);
  EXPECT_NEAR(PositionX(mover), 5.f, 1e-3f);
  mover.ContinueAnimation();
  world.RunFrames(15);
  EXPECT_NEAR(PositionX(mover), 7.5f, 1e-3f);
}

// Only the animators that apply the update settings follow them: the scaler and the colour
// changer; the others run on the normal update in game time.
TEST_F(TweenHelpersTest, TheScalerFollowsItsUpdateSettingsAndTheMoverRunsInGameTime) {
  Scaler& scaler = Add<Scaler>([](Scaler& i_Scaler) {
    i_Scaler.FinalScale = Vector3{2.f};
    i_Scaler.UpdateFrameIndependant = true;
  });
  // Given the same flag as the scaler to show that the mover ignores it.
  Mover& mover = Add<Mover>([](Mover& i_Mover) {
    i_Mover.FinalPosition = Vector3{10.f, 0.f, 0.f};
    i_Mover.UpdateFrameIndependant = true;
  });
  scaler.StartAnimation();
  mover.StartAnimation();
  // Game time stands still from here, so whatever still moves must be running on unscaled time.
  Engine::Time::SetTimeScale(0.f);
  world.RunFrames(30);
  EXPECT_NEAR(ScaleX(scaler), 1.5f, 1e-3f);
  EXPECT_FLOAT_EQ(PositionX(mover), 0.f);

  scaler.UpdateType = Engine::eUpdateType::Manual;
  // The new update type takes effect with a new tween. The restart also puts the scale back to 1,
  // and ordinary frames no longer move it.
  scaler.RestartAnimation();
  world.RunFrames(30);
  EXPECT_FLOAT_EQ(ScaleX(scaler), 1.f);
  // The two arguments are scaled and unscaled time. The scaler follows the second, so a quarter of
  // a second takes it from 1 to 1.25 although the first is zero.
  Engine::Tweens::ManualUpdate(0.f, 0.25f);
  EXPECT_NEAR(ScaleX(scaler), 1.25f, 1e-3f);
}

TEST_F(TweenHelpersTest, ColourAnimatorsShowTheirStartColourAndFallBackToTheirSecondTarget) {
  const Engine::Color red = Engine::Color::Red(), blue = Engine::Color::Blue();
  Engine::Text* label = world.Scene().CreateGameObject("Label")->AddComponent<Engine::Text>();
  // Only RichText is set here, and only m_Image on the changer below, so each has to find the one
  // target it was given.
  TextBlinker& blinker = Add<TextBlinker>([&](TextBlinker& i_Blinker) {
    i_Blinker.RichText = label;
    i_Blinker.Initial = red;
    i_Blinker.Final = blue;
  });
  // The start colour already shows once the object is active, before any animation has been
  // started.
  EXPECT_EQ(label->color, red);
  Engine::Image* image = world.Scene().CreateGameObject("Picture")->AddComponent<Engine::Image>();
  SpriteColorChanger& changer = Add<SpriteColorChanger>([&](SpriteColorChanger& i_Changer) {
    i_Changer.m_Image = image;
    i_Changer.m_Gradient = Engine::Gradient({{red, 0.f}, {blue, 1.f}}, {});
  });
  blinker.StartAnimation();
  changer.StartAnimation();
  world.RunFrames(30);
  // Halfway between red and blue both channels are at 0.5, so checking one channel per target is
  // enough.
  EXPECT_NEAR(label->color.r, 0.5f, 1e-3f);
  EXPECT_NEAR(image->color.b, 0.5f, 1e-3f);
  blinker.ResetValues();
  changer.ResetValues();
  EXPECT_EQ(label->color, red);
  EXPECT_EQ(image->color, red);

  // With no text to colour, starting must leave the animator without a tween.
  TextBlinker& empty = Add<TextBlinker>([](TextBlinker&) {});
  empty.StartAnimation();
  EXPECT_FALSE(empty.Tween.IsActive());
}

TEST_F(TweenHelpersTest, OneShotTweensSetTheStartAtOnceAndReportTheirEnd) {
  Engine::Transform& target = world.Scene().CreateGameObject("Dart")->GetTransform();
  int completions = 0;
  // The last two numbers are duration and delay. The start scale is applied at once and holds
  // through the delay, so the target doesn't show its old scale while it waits.
  TweenAnimations::Scale(&target, Vector3{0.5f}, Vector3{1.f}, 0.5f, 0.25f, Engine::Ease::Linear,
                         [&] { ++completions; });
  EXPECT_FLOAT_EQ(target.LocalScale().x, 0.5f);
  world.RunFrames(30);  // 0.25 s of delay, then half the tween
  EXPECT_NEAR(target.LocalScale().x, 0.75f, 1e-3f);
  world.RunFrames(15);
  EXPECT_FLOAT_EQ(target.LocalScale().x, 1.f);
  EXPECT_EQ(completions, 1);

  // With no duration and no delay the start position is still visible right after the call; the
  // end position arrives with a later tween pass.
  TweenAnimations::MoveLocal(&target, Vector3{1.f, 0.f, 0.f}, Vector3{3.f, 0.f, 0.f}, 0.f, 0.f,
                             Engine::Ease::Linear);
  EXPECT_FLOAT_EQ(target.LocalPosition().x, 1.f);
  // From 350 to 10 degrees the short way is 20 degrees, so halfway through the second the angle is
  // 0. The long way round would pass 180 at that moment.
  TweenAnimations::LocalRotate(&target, Engine::Transform::EulerToQuaternion({0.f, 0.f, 350.f}),
                               Vector3{0.f, 0.f, 10.f}, 1.f, 0.f, Engine::Ease::Linear);
  world.RunFrames(30);  // the shortest way: through 0, not back through 180
  EXPECT_FLOAT_EQ(target.LocalPosition().x, 3.f);
  EXPECT_NEAR(target.LocalEulerAngles().z, 0.f, 0.1f);
  // A missing target is allowed: the call has to return without touching it.
  TweenAnimations::Move(nullptr, Vector3{0.f}, Vector3{1.f}, 1.f, 0.f, Engine::Ease::Linear);
}

TEST_F(TweenHelpersTest, SimpleRotatorsTurnByGameTimeInTheirUpdate) {
  struct Case {
    SimpleRotator::eUpdateType update;
    float degrees;  // after one frame of 0.05 s: two fixed steps of 0.02 s
  } cases[] = {{SimpleRotator::eUpdateType::EveryFrame, 5.f},
               {SimpleRotator::eUpdateType::EveryPhysicsStep, 4.f},
               {SimpleRotator::eUpdateType::AfterEveryFrame, 5.f}};
  for (const Case& c : cases) {
    // A new object for each case, so the angle read below comes from one frame of one update type.
    auto* rotator = world.Scene().CreateGameObject("Fan")->AddComponent<SimpleRotator>();
    rotator->UpdateType = c.update;
    rotator->Speed = 50.f;
    rotator->RotationVector = Vector3{0.f, 0.f, 2.f};
    // The angle is speed * vector * time: 50 * 2 * 0.05 = 5 degrees. In physics steps only 2 *
    // 0.02 = 0.04 s has passed, which gives 4.
    world.RunFrames(1, 0.05);
    EXPECT_NEAR(rotator->GetTransform().LocalEulerAngles().z, c.degrees, 1e-3f) << static_cast<int>(c.update);
  }
  auto* plain = world.Scene().CreateGameObject("Fan")->AddComponent<SimpleRotatorV2>();
  plain->Speed = 10.f;
  plain->RotationVector = Vector3{0.f, 0.f, 1.f};
  Engine::Time::SetTimeScale(0.5f);
  // At half speed 0.1 s counts as 0.05 s, so 10 degrees per second turn the object by 0.5.
  world.RunFrames(1, 0.1);
  EXPECT_NEAR(plain->GetTransform().LocalEulerAngles().z, 0.5f, 1e-3f);
}

TEST_F(TweenHelpersTest, UVPannersScrollTheirOwnMeshCopyOrTheSharedMaterial) {
  // Held here as well as by the filter, so the test can later compare the panned copy with the
  // untouched original.
  auto quad = std::make_shared<Engine::Mesh>(Engine::Mesh::Quad({1.f, 1.f}));
  Engine::GameObject* strip = world.Scene().CreateGameObject("Strip");
  auto* filter = strip->AddComponent<Engine::MeshFilter>();
  filter->sharedMesh = quad;
  auto* panner = strip->AddComponent<UVPanner>();
  panner->MeshFilter = filter;
  panner->UVScale = Vector2{2.f, 1.f};
  panner->UVPanDirection = Vector2{1.f, 0.f};
  panner->AnimationSpeed = 3.f;

  auto material = std::make_shared<Engine::Material>();
  auto* scroller = world.Scene().CreateGameObject("Sea")->AddComponent<UVPannerPerformance>();
  scroller->Material = material;
  scroller->AnimationDir = Vector2{0.f, 1.f};
  scroller->AnimationSpeed = 6.f;

  world.RunFrames(1, 0.1);  // the first frame copies the mesh, then pans it
  EXPECT_NE(filter->sharedMesh, quad);
  EXPECT_EQ(quad->uv[2], Vector2(1.f, 1.f));  // the shared mesh is untouched
  // The corner at 1 is scaled by 2 and moved by 3 * 0.1 = 0.3. The next frame adds another 0.3 to
  // the same copy, giving 2.6.
  EXPECT_NEAR(filter->sharedMesh->uv[2].x, 2.3f, 1e-4f);
  // The material scroller still shows no offset after its first frame, so two frames make one step
  // of 6 * 0.1 = 0.6.
  EXPECT_EQ(material->GetTextureOffset(Engine::Material::k_MainTexture), Vector2(0.f, 0.f));
  world.RunFrames(1, 0.1);
  EXPECT_NEAR(filter->sharedMesh->uv[2].x, 2.6f, 1e-4f);
  EXPECT_NEAR(material->GetTextureOffset(Engine::Material::k_MainTexture).y, 0.6f, 1e-4f);
}

TEST_F(TweenHelpersTest, TheNotchOverlayShowsOnlyOnItsScreenShape) {
  Engine::GameObject* overlay = world.Scene().CreateGameObject("Overlay");
  auto* canvas = overlay->AddComponent<Engine::Canvas>();
  overlay->AddComponent<IphoneXDiagram>();
  // The two tall shapes have a height of about 2.17 times their width, the hidden one 1.78. The
  // hidden case sits in the middle, so the overlay has to switch off and then on again after the
  // screen changes.
  struct Case {
    int width, height;
    bool shown;
  } cases[] = {{1080, 2340, true}, {1080, 1920, false}, {1125, 2436, true}};
  for (const Case& c : cases) {
    Engine::Screen::Set(c.width, c.height);
    world.RunFrames(1);
    EXPECT_EQ(canvas->IsEnabled(), c.shown) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace BrindleSDKSlim
