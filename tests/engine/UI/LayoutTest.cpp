/*
 * Checks the arithmetic that turns canvas scaling, anchors, pivots, offsets and parent transforms
 * into rectangles on the screen. Tests set a layout, sometimes change the screen size or canvas
 * scale, and compare the resulting screen rect with hand-worked numbers. The screen size is shared
 * by all tests, so those that change it put 540 x 960 back at the end. Coordinates run upwards
 * from the bottom-left corner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/CanvasScaler.h"
#include "tests/engine/UI/UiWorld.h"

namespace Engine {
namespace {

using Testing::UiWorld;

void ExpectRectNear(const Rect& i_Actual, const Rect& i_Expected) {
  EXPECT_NEAR(i_Actual.x, i_Expected.x, 1e-3f);
  EXPECT_NEAR(i_Actual.y, i_Expected.y, 1e-3f);
  EXPECT_NEAR(i_Actual.width, i_Expected.width, 1e-3f);
  EXPECT_NEAR(i_Actual.height, i_Expected.height, 1e-3f);
}

TEST(CanvasScaler, ScaleWithScreenSizeBlendsWidthAndHeightLogarithmically) {
  struct Case {
    Vector2 screen;
    // Weight between the two ratios: 0 takes screen width over reference width, 1 takes height
    // over height.
    float match;
    float factor;
  };
  const Vector2 reference{540.f, 960.f};
  // The 1080 x 1920 screen is twice the reference both ways, so the weight makes no difference. At
  // 1080 x 1600 the ratios are 2 and 1.6667; their geometric mean is about 1.8257 while the
  // arithmetic one would be 1.8333, far outside the tolerance.
  const std::vector<Case> cases{
      {{1080.f, 1920.f}, 0.f, 2.f},
      {{1080.f, 1920.f}, 0.5f, 2.f},
      {{1080.f, 1920.f}, 1.f, 2.f},
      {{1080.f, 1600.f}, 0.f, 2.f},
      {{1080.f, 1600.f}, 1.f, 1600.f / 960.f},
      {{1080.f, 1600.f}, 0.5f, std::sqrt(2.f * 1600.f / 960.f)},  // geometric, not arithmetic, mean
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + " match " +
                 std::to_string(c.match));
    EXPECT_NEAR(CanvasScaler::ScaleWithScreenSize(c.screen, reference, c.match), c.factor, 1e-5f);
  }
}

TEST(CanvasScaler, SetsTheCanvasScaleAndSize) {
  UiWorld w;
  Screen::Set(1080, 1600);
  Canvas* canvas = w.MakeCanvas("Canvas");
  auto* scaler = canvas->GetGameObject().AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {540.f, 960.f};
  scaler->matchWidthOrHeight = 1.f;
  EXPECT_NEAR(canvas->ScaleFactor(), 1600.f / 960.f, 1e-5f);
  EXPECT_NEAR(canvas->Size().y, 960.f, 1e-3f);
  // Matching on height fixes the canvas at 960 units high, and the width follows from the same
  // scale: 1080 / 1.6667 = 648 units, not the reference 540.
  EXPECT_NEAR(canvas->Size().x, 1080.f * 960.f / 1600.f, 1e-3f);
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = 3.f;
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 3.f);
  // EXPECT checks carry on after a failure, so this reset is reached even when one of them fails.
  // An ASSERT above it could return early and leave the changed size to later tests.
  Screen::Set(540, 960);
}

TEST(RectTransform, AnchorsPivotAndOffsetsPlaceTheRectInsideItsParent) {
  struct Case {
    std::string name;
    // In order: lower anchor, upper anchor, pivot, anchored position, size delta. The size delta
    // is added to the span between the anchors, so it is the plain size when the anchors meet.
    RectLayout layout;
    Rect screen;  // canvas 540x960 at scale 2 over a 1080x1920 screen
  };
  // Stretched case, worked through: the width is 540 - 30 = 510 and the pivot sits at 270 + 5 =
  // 275, giving x from 20 to 530. The height is 960 - 100 = 860 around 480, giving y from 50 to
  // 910. Doubling gives screen pixels.
  const std::vector<Case> cases{
      {"centred",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10.f, 20.f}, {100.f, 50.f}},
       Rect::FromMinMax(2 * 230.f, 2 * 475.f, 2 * 330.f, 2 * 525.f)},
      {"top-right corner",
       {{1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {-5.f, -5.f}, {40.f, 40.f}},
       Rect::FromMinMax(2 * 495.f, 2 * 915.f, 2 * 535.f, 2 * 955.f)},
      {"stretched with insets",
       {{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {5.f, 0.f}, {-30.f, -100.f}},
       Rect::FromMinMax(2 * 20.f, 2 * 50.f, 2 * 530.f, 2 * 910.f)},
      {"bottom band",
       {{0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {0.f, 120.f}},
       Rect::FromMinMax(0.f, 0.f, 1080.f, 240.f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld w;
    Screen::Set(1080, 1920);
    Canvas* canvas = w.MakeCanvas("Canvas");
    canvas->SetScaleFactor(2.f);
    GameObject* object = w.GetScene().CreateGameObject("Rect", &canvas->GetGameObject());
    object->AddComponent<RectTransform>()->SetLayout(c.layout);
    ExpectRectNear(object->GetComponent<RectTransform>()->ScreenRect(), c.screen);
  }
  Screen::Set(540, 960);
}

TEST(RectTransform, ChildrenLayOutInsideTheParentWithItsScaleAndRotation) {
  UiWorld w;
  Canvas* canvas = w.MakeCanvas("Canvas");
  GameObject* panel = w.MakeRect(*canvas, "Panel", {100.f, 200.f, 200.f, 100.f});
  GameObject* child = w.GetScene().CreateGameObject("Child", panel);
  auto* rect = child->AddComponent<RectTransform>();
  rect->SetAnchors({0.5f, 0.f}, {1.f, 1.f});  // right half of the panel
  // A zero delta makes the child exactly as large as its anchor span: 100 of the panel's 200 units
  // across, and its full height.
  rect->SetSizeDelta(Vector2{0.f});
  ExpectRectNear(rect->ScreenRect(), Rect(200.f, 200.f, 100.f, 100.f));

  // Rotating the panel a quarter turn about its pivot (bottom-left) swings the child up.
  panel->GetTransform().SetLocalEulerAngles({0.f, 0.f, 90.f});
  // Measured from the panel's pivot at (100, 200), the child spans x 100..200 and y 0..100. A
  // quarter turn maps (x, y) to (-y, x), so it becomes x -100..0 and y 100..200, which is (0, 300)
  // to (100, 400) on screen.
  ExpectRectNear(rect->ScreenRect(), Rect(0.f, 300.f, 100.f, 100.f));
  panel->GetTransform().SetLocalEulerAngles({0.f, 0.f, 0.f});
  panel->GetTransform().SetLocalScale({2.f, 0.5f, 1.f});
  // The rotation is cleared first, so only the scale acts: offsets x 100..200 become 200..400 and
  // y 0..100 become 0..50, all from the pivot at (100, 200).
  ExpectRectNear(rect->ScreenRect(), Rect(300.f, 200.f, 200.f, 50.f));
}

// Each change above a rect shows in its laid-out rect at once, whatever was asked of it before.
TEST(RectTransform, ALaidOutRectFollowsEveryChangeAboveIt) {
  UiWorld w;
  Canvas* canvas = w.MakeCanvas("Canvas");
  GameObject* panel = w.MakeRect(*canvas, "Panel", {100.f, 200.f, 200.f, 100.f});
  auto* panelRect = panel->GetComponent<RectTransform>();
  GameObject* band = w.GetScene().CreateGameObject("Band", &canvas->GetGameObject());
  band->AddComponent<RectTransform>()->Stretch();
  GameObject* holder =
      w.GetScene().CreateGameObject("Holder", &canvas->GetGameObject());  // no rect: stretches
  auto* child = w.GetScene().CreateGameObject("Child", panel)->AddComponent<RectTransform>();
  child->Stretch();
  RectTransform* held =
      UiWorld::Place(*w.GetScene().CreateGameObject("Held", holder), {10.f, 10.f, 20.f, 20.f});
  // These reads come before any change on purpose: a layout remembered from them would show up as
  // a stale rect in the checks below.
  ExpectRectNear(child->ScreenRect(), Rect(100.f, 200.f, 200.f, 100.f));
  ExpectRectNear(held->ScreenRect(), Rect(10.f, 10.f, 20.f, 20.f));

  panelRect->SetAnchoredPosition({50.f, 60.f});
  ExpectRectNear(child->ScreenRect(), Rect(50.f, 60.f, 200.f, 100.f));
  panelRect->SetSizeDelta({80.f, 40.f});
  ExpectRectNear(child->ScreenRect(), Rect(50.f, 60.f, 80.f, 40.f));
  canvas->SetScaleFactor(2.f);
  ExpectRectNear(child->ScreenRect(), Rect(100.f, 120.f, 160.f, 80.f));
  Screen::Set(1080, 1920);
  ExpectRectNear(band->GetComponent<RectTransform>()->ScreenRect(), Rect(0.f, 0.f, 1080.f, 1920.f));
  // With false the child keeps its local layout instead of its place on screen, so its stretch now
  // fills the band.
  child->GetTransform().SetParent(&band->GetTransform(), false);
  ExpectRectNear(child->ScreenRect(), Rect(0.f, 0.f, 1080.f, 1920.f));
  // Scaled about the canvas centre (270, 480): the held rect's corner goes from -260, -470 off it
  // to twice that.
  holder->GetTransform().SetLocalScale({2.f, 2.f, 1.f});
  // Doubled offsets (-520, -940) from the centre give (-250, -460) in canvas units, and the canvas
  // scale of 2 doubles that again. The 20-unit side grows by both scales to 80.
  ExpectRectNear(held->ScreenRect(), Rect(-500.f, -920.f, 80.f, 80.f));
  Screen::Set(540, 960);
}

TEST(RectTransform, OffsetsAndScreenPositionRoundTrip) {
  UiWorld w;
  Canvas* canvas = w.MakeCanvas("Canvas");
  GameObject* object = w.MakeRect(*canvas, "Rect", {10.f, 20.f, 100.f, 50.f});
  auto* rect = object->GetComponent<RectTransform>();
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
  rect->SetOffsetMin({10.f, 20.f});
  rect->SetOffsetMax({-30.f, -40.f});
  // With a centred pivot, each offset setter has to adjust both position and size. Reading both
  // back shows that setting the upper offset left the lower one alone.
  EXPECT_EQ(rect->OffsetMin(), Vector2(10.f, 20.f));
  EXPECT_EQ(rect->OffsetMax(), Vector2(-30.f, -40.f));
  ExpectRectNear(rect->ScreenRect(), Rect::FromMinMax(10.f, 20.f, 510.f, 920.f));

  rect->SetAnchors(Vector2{0.25f}, Vector2{0.25f});
  rect->SetSizeDelta({60.f, 60.f});
  rect->SetScreenPosition({400.f, 300.f});
  const Vector2 position = rect->ScreenPosition();
  EXPECT_NEAR(position.x, 400.f, 1e-3f);
  EXPECT_NEAR(position.y, 300.f, 1e-3f);
  // The position is that of the pivot, the centre here, so the 60-unit square reaches 30 each way:
  // x from 370 to 430. 425 is inside and 435 is outside.
  EXPECT_TRUE(rect->ContainsScreenPoint({425.f, 325.f}));
  EXPECT_FALSE(rect->ContainsScreenPoint({435.f, 300.f}));
}

}  // namespace
}  // namespace Engine
