/*
 * Checks how a button colours its image as its state changes. Each test builds a fresh world with
 * one 100 x 100 button, drives it with pointer steps or direct calls, runs frames so that input
 * and the fade take effect, then reads the tint of the image.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/UI/UiWorld.h"

namespace Engine {
namespace {

using Testing::UiWorld;

void ExpectColorNear(const Color& i_Actual, const Color& i_Expected) {
  EXPECT_NEAR(i_Actual.r, i_Expected.r, 1e-4f);
  EXPECT_NEAR(i_Actual.g, i_Expected.g, 1e-4f);
  EXPECT_NEAR(i_Actual.b, i_Expected.b, 1e-4f);
  EXPECT_NEAR(i_Actual.a, i_Expected.a, 1e-4f);
}

// Fields initialise from top to bottom: the canvas needs the world, the button needs both, and the
// image is looked up on the button's own object. Reordering them would read fields that are not
// set yet.
struct TintWorld {
  UiWorld w;
  Canvas* canvas = w.MakeCanvas("Canvas");
  Button* button = w.MakeButton(*canvas, "Button", {0.f, 0.f, 100.f, 100.f});
  Image* image = button->GetGameObject().GetComponent<Image>();
};

TEST(Button, TintsItsGraphicByState) {
  struct Case {
    std::string name;
    void (*act)(TintWorld&);
    Color tint;
  };
  const std::vector<Case> cases{
      {"normal", [](TintWorld&) {}, Color::White()},
      {"pressed",
       [](TintWorld& t) {
         t.w.Pointer().Press({50.f, 50.f});
       },
       Color::Gray(0.78f)},
      {"highlighted: a finger pressed elsewhere slides over it",
       [](TintWorld& t) {
         t.w.Pointer().Press({300.f, 300.f});
         t.w.Pointer().MoveTo({50.f, 50.f});
       },
       Color::Gray(0.96f)},
      {"disabled", [](TintWorld& t) { t.button->SetInteractable(false); }, Color::Gray(0.78f, 0.5f)},
      {"released: the finger has left",
       [](TintWorld& t) {
         t.w.Pointer().Tap({50.f, 50.f});
       },
       Color::White()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TintWorld t;
    t.w.Frame();
    c.act(t);
    t.w.Frame(12);  // past the 0.1 s fade
    ExpectColorNear(t.image->TintColor(), c.tint);
  }
}

TEST(Button, FadesOnUnscaledTime) {
  TintWorld t;
  t.w.Frame();
  t.w.GetWorld().GetTime().timeScale = 0.f;
  t.w.Pointer().Press({50.f, 50.f});
  t.w.Frame(3);  // 0.05 s of the 0.1 s fade
  // Halfway from white to the pressed grey: 1 - 0.22 / 2 = 0.89. A fade on scaled time would still
  // be white here, as the scale is 0.
  ExpectColorNear(t.image->TintColor(), Color::Gray(0.89f));
  t.w.Frame(3);
  ExpectColorNear(t.image->TintColor(), Color::Gray(0.78f));
  EXPECT_EQ(t.image->color, Color::White());  // the game's own colour is left alone
}

TEST(Button, DisablingResetsTheTintAndThePress) {
  TintWorld t;
  t.w.Pointer().Press({50.f, 50.f});
  t.w.Frame(12);
  t.button->SetEnabled(false);
  EXPECT_FALSE(t.button->IsPointerDown());
  // No frame runs after the disable, so the tint has to jump back at once instead of fading.
  EXPECT_EQ(t.image->TintColor(), Color::White());
}

}  // namespace
}  // namespace Engine
