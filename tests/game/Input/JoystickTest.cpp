/*
 * Presses and drags the pointer with the joystick switched on, then compares the joystick's
 * position and direction in InputManager with the parts drawn on its canvas. Three units meet
 * here: pointer positions are in pixels, the radius is in inches, and the drawn parts are placed
 * in canvas units. The joystick settings have to be in the configuration before the world starts.
 */
#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "engine/Input/Screen.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/RectTransform.h"
#include "game/Config/GameConfig.h"
#include "game/Input/InputManager.h"
#include "game/Screens/JoystickUI.h"
#include "tests/support/ControlWorld.h"

namespace Popfall::Testing {
namespace {

using Engine::Vector2;

constexpr float k_Radius = 0.5f;  // inches

class JoystickTest : public ::testing::Test {
 protected:
  // Must run first in each test. The world member already exists by then, so the settings written
  // here are the ones it starts with.
  void Start(bool i_ShowVisuals) {
    InputVariablesEditor& input = GameConfig::Instance().Input;
    input.IsUseJoystick = true;
    input.Joystick = JoystickVariables{.IsShowVisuals = i_ShowVisuals, .Radius = k_Radius};
    m_World.Start();
  }
  Engine::GameObject& Canvas() { return *m_World.Game().Scene().Find("Joystick Canvas"); }
  // Does not check its lookups, so the name must belong to a part under the canvas that has a
  // RectTransform.
  Engine::RectTransform& Part(const char* i_Name) {
    return *Canvas().FindDescendant(i_Name)->GetComponent<Engine::RectTransform>();
  }
  float Dpi() { return InputManager::Instance().GetScreenData().FinalDPI; }

  ControlWorld m_World;
};

TEST_F(JoystickTest, ADragPastTheRimPullsTheJoystickAlongAndTheOutlineFollowsIt) {
  Start(true);
  const Vector2 press{200.f, 300.f};
  m_World.Pointer().Press(press);
  m_World.RunFrames(2);
  EXPECT_TRUE(Part("Outline").GetGameObject().ActiveSelf()) << "shown while the pointer is down";
  m_World.Pointer().MoveTo(press + Vector2{2.f * k_Radius * Dpi(), 0.f});  // two radii to the right
  m_World.RunFrames(3);

  InputManager& input = InputManager::Instance();
  EXPECT_NEAR(input.JoystickDirection().x, 1.f, 1e-4f);
  EXPECT_NEAR(input.JoystickDirection().y, 0.f, 1e-4f);
  // At 320 DPI the radius is 160 pixels: the pointer goes from x = 200 to 520, so the centre is
  // pulled to 360, one radius behind it.
  EXPECT_NEAR(input.JoystickPosition().x, press.x + k_Radius * Dpi(), 1e-2f)
      << "dragged along to keep the pointer on the rim";

  const Engine::RectTransform& outline = Part("Outline");
  const auto* scaler = Canvas().GetComponent<Engine::CanvasScaler>();
  const float canvasScale = scaler->ComputeScaleFactor(Engine::Screen::Size());
  EXPECT_NEAR(outline.AnchoredPosition().x, input.JoystickPosition().x / canvasScale, 1e-2f);
  EXPECT_NEAR(outline.AnchoredPosition().y, input.JoystickPosition().y / canvasScale, 1e-2f);
  const Vector2 screenInches = Engine::Screen::Size() / Dpi();
  // The outline is scaled by the joystick's diameter over the mean of the screen's sides. On a
  // screen of 2 by 3 inches, a diameter of 1 inch gives 0.4.
  const float expectedScale = 2.f * k_Radius / (0.5f * (screenInches.x + screenInches.y));
  EXPECT_NEAR(outline.GetTransform().LocalScale().x, expectedScale, 1e-4f);
  // The handle moves in the outline's own unscaled units, where half the outline's size is one
  // radius.
  EXPECT_NEAR(Part("Handle").AnchoredPosition().x, 0.5f * outline.SizeDelta().y, 1e-3f)
      << "the handle on the rim";
  EXPECT_NEAR(Part("Handle").SizeDelta().x, outline.SizeDelta().x * 0.25f, 1e-3f);

  m_World.Pointer().Release();
  m_World.RunFrames(2);
  EXPECT_FALSE(Part("Outline").GetGameObject().ActiveSelf()) << "hidden once the pointer is up";
}

// Switching the visuals off hides only the drawing; the press still registers as input.
TEST_F(JoystickTest, WithoutVisualsNothingIsDrawn) {
  Start(false);
  m_World.Pointer().Press(Vector2{200.f, 300.f});
  m_World.RunFrames(3);
  EXPECT_TRUE(InputManager::Instance().IsInputDown());
  EXPECT_FALSE(Part("Outline").GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Popfall::Testing
