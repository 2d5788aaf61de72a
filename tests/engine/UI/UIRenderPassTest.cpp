/*
 * Checks the geometry that the UI pass sends to a render device, along with the parsing of rich
 * text. A recording device stands in for a real one and keeps a copy of each draw; a small fixture
 * sets a 1080 x 1920 screen with a canvas at scale 2, so one canvas unit is two device pixels.
 * Tests build images or text, draw, and then measure the recorded vertices. Device y runs
 * downwards, so expected heights are taken from 1920.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Render/NullRenderDevice.h"
#include "engine/Render/TextRenderer.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RichText.h"
#include "engine/UI/Text.h"
#include "engine/UI/UIRenderPass.h"
#include "tests/engine/UI/UiWorld.h"

namespace Engine {
namespace {

using Testing::UiWorld;

// Keeps every draw so tests can look at the geometry.
class RecordingDevice final : public RenderDevice {
 public:
  struct Draw {
    TextureId texture;
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
  };
  std::vector<Draw> draws;
  // Answers the size and texture calls, so those behave as on the null device. Its size matches
  // the screen that DrawWorld sets, which the flip of y relies on.
  NullRenderDevice inner{{1080, 1920}};

  Vector2Int OutputSize() const override { return inner.OutputSize(); }
  void BeginFrame(const Color& i_Clear) override { inner.BeginFrame(i_Clear); }
  void EndFrame() override {}
  TextureId LoadTexture(const std::string& i_Path, Vector2Int i_Size) override {
    return inner.LoadTexture(i_Path, i_Size);
  }
  TextureId CreateTexture(Vector2Int i_Size, std::span<const std::uint8_t> i_Rgba) override {
    return inner.CreateTexture(i_Size, i_Rgba);
  }
  void DestroyTexture(TextureId i_Texture) override { inner.DestroyTexture(i_Texture); }
  Vector2Int TextureSize(TextureId i_Texture) const override { return inner.TextureSize(i_Texture); }
  void DrawGeometry(TextureId i_Texture, std::span<const RenderVertex> i_Vertices,
                    std::span<const int> i_Indices) override {
    // The spans only view the caller's memory, so their contents are copied to stay readable after
    // the call returns.
    draws.push_back(
        {i_Texture, {i_Vertices.begin(), i_Vertices.end()}, {i_Indices.begin(), i_Indices.end()}});
  }
  void SetClipRect(std::optional<PixelRect>) override {}
  bool ReadPixels(std::vector<std::uint8_t>&, Vector2Int&) override { return false; }
  bool SavePng(const std::string&) override { return false; }
};

// Twice the area of the triangles of a draw, in device pixels.
float DoubleArea(const RecordingDevice::Draw& i_Draw) {
  float area = 0.f;
  // Testing i + 2 skips an incomplete last triangle and handles an empty draw without unsigned
  // underflow.
  for (std::size_t i = 0; i + 2 < i_Draw.indices.size(); i += 3) {
    const Vector2 a = i_Draw.vertices[static_cast<std::size_t>(i_Draw.indices[i])].position;
    const Vector2 b = i_Draw.vertices[static_cast<std::size_t>(i_Draw.indices[i + 1])].position;
    const Vector2 c = i_Draw.vertices[static_cast<std::size_t>(i_Draw.indices[i + 2])].position;
    // The cross product gives twice the triangle's area, and its absolute value makes the winding
    // irrelevant. Overlapping triangles count more than once, so a shape that draws over itself
    // shows up as too large.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  }
  return area;
}

struct DrawWorld {
  UiWorld w;
  RecordingDevice device;
  // Has no text renderer. Tests that draw text build a pass of their own with one.
  UIRenderPass pass{w.GetScene(), nullptr};
  Canvas* canvas;
  DrawWorld() {
    Screen::Set(1080, 1920);
    canvas = w.MakeCanvas("Canvas");
    canvas->SetScaleFactor(2.f);
  }
  // Done in the destructor so that the shared screen size is restored even when an ASSERT or a
  // skip leaves the test early.
  ~DrawWorld() { Screen::Set(540, 960); }
  void Draw() {
    // Clearing first makes the recorded count that of a single pass.
    device.draws.clear();
    pass.Draw(device, nullptr);
  }
  // A 300 x 100 label of size 20 on the canvas.
  Text* AddLabel(TextAnchor i_Alignment) {
    GameObject* object = w.MakeRect(*canvas, "Label", {0.f, 0.f, 300.f, 100.f});
    auto* text = object->AddComponent<Text>();
    text->fontSize = 20;
    text->alignment = i_Alignment;
    return text;
  }
};

TEST(UIRenderPass, DrawsImagesInDeviceSpaceWithGroupAlphaInDrawingOrder) {
  DrawWorld d;
  Image* back = d.w.MakeImage(*d.canvas, "Back", {0.f, 0.f, 540.f, 960.f});
  Image* front = d.w.MakeImage(*d.canvas, "Front", {10.f, 20.f, 100.f, 50.f});
  back->color = Color::Blue();
  front->color = Color(1.f, 0.f, 0.f, 0.8f);
  front->GetGameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  d.Draw();
  ASSERT_EQ(d.device.draws.size(), 2u);
  EXPECT_EQ(d.device.draws[0].vertices[0].color, Color::Blue());
  const auto& quad = d.device.draws[1];
  // The image's own alpha times its group's: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(quad.vertices[0].color.a, 0.4f);
  // Canvas (10,20) at scale 2 on a 1920-high device, y down.
  EXPECT_EQ(quad.vertices[0].position, Vector2(20.f, 1920.f - 40.f));
  // Vertex 2 is the corner opposite vertex 0: canvas (110, 70) doubled is (220, 140), with y then
  // taken from 1920.
  EXPECT_EQ(quad.vertices[2].position, Vector2(220.f, 1920.f - 140.f));

  front->GetGameObject().GetComponent<CanvasGroup>()->alpha = 0.f;
  d.canvas->GetGameObject().AddComponent<Image>();  // a graphic on the root draws first
  d.Draw();
  // The count stays at two for a new reason: the front image, now at alpha 0, is left out, and the
  // root's image joins the back one.
  EXPECT_EQ(d.pass.DrawnCount(), 2u);
  EXPECT_EQ(d.device.draws.size(), 2u);
}

TEST(UIRenderPass, FilledImagesCoverTheirFillAmount) {
  struct Case {
    Image::FillMethod method;
    Image::FillOrigin origin;
    float amount;
  };
  // On a square, a slice from the centre has an area proportional to its angle only at whole
  // octants, so the radial amounts are multiples of 1/8: 0.25 is two octants and 0.625 is five. An
  // amount such as 0.1 would not match the formula below.
  const std::vector<Case> cases{
      {Image::FillMethod::Horizontal, 0, 0.3f},
      {Image::FillMethod::Vertical, 1, 0.6f},
      {Image::FillMethod::Radial360, 0, 0.25f},
      {Image::FillMethod::Radial360, 2, 0.625f},  // octant steps: area grows with the angle
      {Image::FillMethod::Radial360, 3, 1.f},
  };
  for (const Case& c : cases) {
    // Packs both values into one number: radial cases differ only in the last digit, their origin.
    SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
    DrawWorld d;
    Image* image = d.w.MakeImage(*d.canvas, "Fill", {0.f, 0.f, 100.f, 100.f});
    image->type = Image::Type::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    d.Draw();
    ASSERT_EQ(d.device.draws.size(), 1u);
    // The side is 100 units at scale 2, so 200 pixels, and the leading 2 matches the doubled area.
    // A 0.3 fill gives 80000 * 0.3 = 24000.
    EXPECT_NEAR(DoubleArea(d.device.draws[0]), 2.f * 200.f * 200.f * c.amount, 1.f);
  }
}

TEST(UIRenderPass, HorizontalFillFromTheRightKeepsTheRightEdge) {
  DrawWorld d;
  Image* image = d.w.MakeImage(*d.canvas, "Fill", {0.f, 0.f, 100.f, 100.f});
  image->type = Image::Type::Filled;
  image->fillMethod = Image::FillMethod::Horizontal;
  image->fillOrigin = 1;
  image->fillAmount = 0.25f;
  d.Draw();
  ASSERT_EQ(d.device.draws.size(), 1u);
  float minX = 1e9f, maxX = -1e9f;
  for (const RenderVertex& v : d.device.draws[0].vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    // The texture is cropped along with the shape: the visible right quarter shows the right
    // quarter of the image and not the whole picture squeezed.
    EXPECT_GE(v.uv.x, 0.75f - 1e-6f);
  }
  // A quarter of 200 pixels is 50, so the fill runs from 150 to 200.
  EXPECT_FLOAT_EQ(minX, 150.f);
  EXPECT_FLOAT_EQ(maxX, 200.f);
}

TEST(UIRenderPass, PreserveAspectFitsTheTextureAroundThePivot) {
  Image image;
  image.preserveAspect = true;
  // Given relative to the pivot, which sits at the origin and so in the middle of this rect.
  // Shrinking toward the origin keeps the result centred.
  const Rect rect{-50.f, -50.f, 100.f, 100.f};
  // A 2:1 texture is limited by the width: 100 wide, 50 high, from -25 to 25. The tall one below
  // is limited by the height.
  EXPECT_EQ(image.DrawRect(rect, {200, 100}), Rect(-50.f, -25.f, 100.f, 50.f));
  EXPECT_EQ(image.DrawRect(rect, {50, 100}), Rect(-25.f, -50.f, 50.f, 100.f));
  // A texture without a size has no aspect ratio, so the rect comes back unchanged.
  EXPECT_EQ(image.DrawRect(rect, {0, 0}), rect);
}

TEST(RichText, SplitsRunsByTagAndLine) {
  std::vector<TextRun> runs;
  RichText::Parse("Get <b>100</b> <color=#ff0000>coins</color>\n<size=20>now</size>", true, runs);
  // The fifth run is the lone space between the two tagged words, which is neither bold nor
  // coloured.
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, "Get ");
  EXPECT_EQ(runs[1].text, "100");
  EXPECT_TRUE(runs[1].bold);
  EXPECT_FALSE(runs[2].bold);
  EXPECT_EQ(runs[3].text, "coins");
  EXPECT_EQ(runs[3].color, Color::Red());
  EXPECT_EQ(runs[4].text, "now");
  // A newline is not kept in the text of a run; it is a flag on the run that starts the new line.
  EXPECT_TRUE(runs[4].lineBreak);
  EXPECT_EQ(runs[4].size, 20);

  // Each pair is the input and what should remain. Only tags that were understood vanish, and
  // newlines survive, including the empty line between two of them.
  const std::vector<std::pair<std::string, std::string>> stripped{
      {"<b>x</b>", "x"},
      {"a<i>b</i>", "a<i>b</i>"},                  // unknown tags stay
      {"</b>a<color=bad>b", "</b>a<color=bad>b"},  // a lone close and a bad value stay
      {"<size=30>big", "big"},                     // an open tag runs to the end
      {"one\n\nthree", "one\n\nthree"},
  };
  for (const auto& [text, plain] : stripped) EXPECT_EQ(RichText::Strip(text), plain) << text;
}

TEST(Text, DrawsAlignedRunsWhenAFontIsThere) {
  DrawWorld d;
  TextRenderer renderer(d.device);
  // Glyph sizes need a real font, so the test is skipped, not failed, where none is found.
  if (!renderer.HasFont()) GTEST_SKIP() << "no font on this machine";
  UIRenderPass pass(d.w.GetScene(), &renderer);
  Text* text = d.AddLabel(TextAnchor::MiddleRight);
  text->SetText("<b>12</b>3");
  pass.Draw(d.device, nullptr);
  ASSERT_EQ(d.device.draws.size(), 2u);  // one quad per run
  // The limits are gathered over both draws, because alignment applies to the line as a whole and
  // not to each run.
  float maxX = 0.f, minY = 1e9f, maxY = 0.f;
  for (const auto& draw : d.device.draws)
    for (const RenderVertex& v : draw.vertices) {
      maxX = std::max(maxX, v.position.x);
      minY = std::min(minY, v.position.y);
      maxY = std::max(maxY, v.position.y);
    }
  EXPECT_NEAR(maxX, 600.f, 1.f);                           // right edge of the rect, at scale 2
  // The rect is 100 units high, so its middle is 50 units or 100 pixels above the bottom edge.
  EXPECT_NEAR((minY + maxY) * 0.5f, 1920.f - 100.f, 2.f);  // vertically centred
  // Text does not take the pointer unless asked to, so a label does not block a button beneath it.
  EXPECT_FALSE(text->raycastTarget);
}

// An outlined text draws the same glyphs where the plain one does: its quad is larger by the
// outline on every side, and it is drawn untinted, at the text's alpha.
TEST(Text, OutlineHangsOverTheGlyphsAndKeepsItsColours) {
  DrawWorld d;
  TextRenderer renderer(d.device);
  if (!renderer.HasFont()) GTEST_SKIP() << "no font on this machine";
  UIRenderPass pass(d.w.GetScene(), &renderer);
  Text* text = d.AddLabel(TextAnchor::MiddleCenter);
  text->color = Color(1.f, 0.8f, 0.2f, 0.5f);
  text->SetText("+125");
  struct Quad {
    Vector2 min, max;
    Color color;
  };
  auto drawOne = [&] {
    d.device.draws.clear();
    pass.Draw(d.device, nullptr);
    // An ASSERT cannot be used in a lambda that returns a value, so this one only reports. The
    // check for an empty list below then keeps draws[0] from being read out of bounds.
    EXPECT_EQ(d.device.draws.size(), 1u);
    // The limits start inverted, so the first vertex replaces both.
    Quad quad{Vector2{1e9f}, Vector2{-1e9f}, {}};
    if (d.device.draws.empty()) return quad;
    for (const RenderVertex& v : d.device.draws[0].vertices) {
      quad.min = glm::min(quad.min, v.position);
      quad.max = glm::max(quad.max, v.position);
      quad.color = v.color;
    }
    return quad;
  };
  // Has to be drawn before the outline is set, as it is the baseline for the comparison. Text,
  // size and alignment stay the same, so any difference comes from the outline.
  const Quad plain = drawOne();
  text->outlineWidth = 1.5f;  // 3 device pixels at scale 2
  text->outlineColor = Color::Black();
  const Quad outlined = drawOne();
  EXPECT_NEAR(outlined.min.x, plain.min.x - 3.f, 0.01f);
  EXPECT_NEAR(outlined.min.y, plain.min.y - 3.f, 0.01f);
  EXPECT_NEAR(outlined.max.x, plain.max.x + 3.f, 0.01f);
  EXPECT_NEAR(outlined.max.y, plain.max.y + 3.f, 0.01f);
  EXPECT_EQ(plain.color, text->color);
  EXPECT_EQ(outlined.color, Color::White().WithAlpha(0.5f));
}

}  // namespace
}  // namespace Engine
