#include <SDL.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/Render/NullRenderDevice.h"
#include "engine/Render/TextRenderer.h"

namespace Engine::Test {
namespace {

// Bounding box of pixels with any coverage; w = 0 when there are none.
PixelRect InkBounds(const std::vector<std::uint8_t>& i_Rgba, Vector2Int i_Size) {
  int minX = i_Size.x, minY = i_Size.y, maxX = -1, maxY = -1;
  for (int y = 0; y < i_Size.y; ++y)
    for (int x = 0; x < i_Size.x; ++x)
      if (i_Rgba[(static_cast<std::size_t>(y) * i_Size.x + x) * 4 + 3] > 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  return maxX < 0 ? PixelRect{} : PixelRect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

using Rgba = std::array<std::uint8_t, 4>;

Rgba Pixel(const std::vector<std::uint8_t>& i_Rgba, Vector2Int i_Size, int i_X, int i_Y) {
  const std::size_t at =
      (static_cast<std::size_t>(i_Y) * static_cast<std::size_t>(i_Size.x) + static_cast<std::size_t>(i_X)) *
      4;
  return {i_Rgba[at], i_Rgba[at + 1], i_Rgba[at + 2], i_Rgba[at + 3]};
}

// The renderer keeps one face per style and sizes it as asked: going from size to size and back
// gives the same pictures and measures as the first time, for plain and bold text alike.
TEST(TextRendererTest, SwitchingSizesAndStylesGivesTheSamePicturesAgain) {
  NullRenderDevice device;
  TextRenderer text(device);
  ASSERT_TRUE(text.HasFont());
  struct Case {
    int pixels;
    FontStyle style;
  };
  const Case cases[] = {
      {20, FontStyle::eNormal}, {48, FontStyle::eBold}, {31, FontStyle::eNormal}, {20, FontStyle::eBold}};
  std::vector<std::vector<std::uint8_t>> first;
  std::vector<Vector2Int> firstSizes;
  for (const Case& c : cases) {
    std::vector<std::uint8_t> pixels;
    Vector2Int size{0};
    ASSERT_TRUE(text.Rasterize("Coins 1234", c.pixels, c.style, 0, {}, pixels, size));
    first.push_back(pixels);
    firstSizes.push_back(size);
  }
  EXPECT_LT(firstSizes[0].x, firstSizes[1].x);
  EXPECT_NE(first[0], first[3]) << "bold looks like plain";
  for (std::size_t i = std::size(cases); i-- > 0;) {
    std::vector<std::uint8_t> pixels;
    Vector2Int size{0};
    ASSERT_TRUE(text.Rasterize("Coins 1234", cases[i].pixels, cases[i].style, 0, {}, pixels, size));
    EXPECT_EQ(size, firstSizes[i]) << cases[i].pixels << " px";
    EXPECT_TRUE(pixels == first[i]) << cases[i].pixels << " px";
    EXPECT_EQ(text.Measure("Coins 1234", cases[i].pixels, cases[i].style).x, size.x);
  }
}

TEST(TextRendererTest, CjkTextRasterisesGlyphs) {
  NullRenderDevice device;
  TextRenderer text(device);
  ASSERT_TRUE(text.HasFont()) << "font: " << TextRenderer::FindFontPath();
  std::vector<std::uint8_t> pixels;
  Vector2Int size{0};
  ASSERT_TRUE(text.Rasterize("关卡 1", 32, FontStyle::eNormal, 0, {}, pixels, size));
  const PixelRect ink = InkBounds(pixels, size);
  // Two CJK glyphs, a space and a digit at 32 px: well over two glyph widths of ink.
  EXPECT_GT(ink.w, 64);
  EXPECT_GT(ink.h, 16);
  EXPECT_EQ(text.Measure("关卡 1", 32).x, size.x);

  // Different ideographs give different pictures (not one missing-glyph box for both).
  std::vector<std::uint8_t> other;
  Vector2Int otherSize{0};
  ASSERT_TRUE(text.Rasterize("金币 1", 32, FontStyle::eNormal, 0, {}, other, otherSize));
  EXPECT_NE(pixels, other);

  // Bold is heavier; a second line adds a line of height.
  Vector2Int boldSize{0};
  std::vector<std::uint8_t> bold;
  ASSERT_TRUE(text.Rasterize("关卡 1", 32, FontStyle::eBold, 0, {}, bold, boldSize));
  EXPECT_GE(boldSize.x, size.x);
  EXPECT_EQ(text.Measure("关卡\n1", 32).y - text.Measure("关卡", 32).y, text.LineHeight(32));
}

TEST(TextRendererTest, CacheReusesTexturesAndEvictsTheLeastRecentlyUsed) {
  NullRenderDevice device;
  TextRenderer text(device, 2);
  const TextTexture a = text.Render("a", 20);
  const TextTexture b = text.Render("b", 20);
  ASSERT_NE(a.texture, 0u);
  EXPECT_EQ(text.Render("a", 20).texture, a.texture);                    // hit; "a" is now the most recent
  EXPECT_NE(text.Render("a", 20, FontStyle::eBold).texture, a.texture);  // style is part of the key
  EXPECT_EQ(text.CachedCount(), 2u);
  EXPECT_EQ(device.TextureSize(b.texture), Vector2Int(0));  // evicted and destroyed
  EXPECT_NE(device.TextureSize(a.texture), Vector2Int(0));
  EXPECT_NE(text.Render("b", 20).texture, 0u);
  EXPECT_EQ(device.TextureCount(), 2u);
  EXPECT_EQ(text.Render("", 20).texture, 0u);
}

// Outlined and plain renders of a string are told apart by everything that changes their pixels,
// while a plain render ignores the colours of an outline it does not draw.
TEST(TextRendererTest, CacheKeysTellOutlinesApart) {
  NullRenderDevice device;
  TextRenderer text(device);
  const TextOutline thin{2, Color::Black(), Color::White()};
  const TextTexture plain = text.Render("+25", 30);
  const TextTexture outlined = text.Render("+25", 30, FontStyle::eNormal, 0, thin);
  ASSERT_NE(plain.texture, 0u);
  ASSERT_NE(outlined.texture, 0u);
  EXPECT_NE(outlined.texture, plain.texture);
  EXPECT_EQ(text.Render("+25", 30, FontStyle::eNormal, 0, thin).texture, outlined.texture);
  EXPECT_EQ(text.Render("+25", 30, FontStyle::eNormal, 0, {0, Color::Red(), Color::Blue()}).texture,
            plain.texture);
  const TextOutline others[] = {{3, Color::Black(), Color::White()},
                                {2, Color::Red(), Color::White()},
                                {2, Color::Black().WithAlpha(0.5f), Color::White()},
                                {2, Color::Black(), Color::Green()}};
  for (const TextOutline& other : others)
    EXPECT_NE(text.Render("+25", 30, FontStyle::eNormal, 0, other).texture, outlined.texture)
        << other.width << " px";
  EXPECT_EQ(text.CachedCount(), 6u);
}

// The outlined picture is the plain glyphs, in the fill colour, moved in by the outline and
// framed by it: larger by the outline on each side, its outermost ink the outline colour.
TEST(TextRendererTest, OutlineFramesTheGlyphsInItsColour) {
  NullRenderDevice device;
  TextRenderer text(device);
  ASSERT_TRUE(text.HasFont());
  constexpr int k_Width = 3;
  const Color gold = Color::FromRgba8(255, 200, 40);
  const Color edge = Color::FromRgba8(40, 20, 0);
  struct Case {
    const char* text;
    int wrap;
  };
  for (const Case& c : {Case{"+125", 0}, Case{"Coins 1234 coins", 120}}) {
    SCOPED_TRACE(c.text);
    std::vector<std::uint8_t> plain, outlined;
    Vector2Int plainSize{0}, outlinedSize{0};
    ASSERT_TRUE(text.Rasterize(c.text, 40, FontStyle::eBold, c.wrap, {}, plain, plainSize));
    ASSERT_TRUE(
        text.Rasterize(c.text, 40, FontStyle::eBold, c.wrap, {k_Width, edge, gold}, outlined, outlinedSize));
    EXPECT_EQ(outlinedSize, plainSize + Vector2Int(2 * k_Width));

    const PixelRect ink = InkBounds(plain, plainSize), framed = InkBounds(outlined, outlinedSize);
    EXPECT_LE(framed.x, ink.x + 1);
    EXPECT_LE(framed.y, ink.y + 1);
    EXPECT_GE(framed.x + framed.w, ink.x + ink.w + 2 * k_Width - 1);
    EXPECT_GE(framed.y + framed.h, ink.y + ink.h + 2 * k_Width - 1);

    // Where the plain glyphs are solid, the fill; on the leftmost inked column, the outline.
    int solid = 0;
    for (int y = 0; y < plainSize.y; ++y)
      for (int x = 0; x < plainSize.x; ++x)
        if (Pixel(plain, plainSize, x, y)[3] == 255) {
          EXPECT_EQ(Pixel(outlined, outlinedSize, x + k_Width, y + k_Width), (Rgba{255, 200, 40, 255}));
          ++solid;
        }
    EXPECT_GT(solid, 50);
    int edgePixels = 0;
    for (int y = 0; y < outlinedSize.y; ++y) {
      const Rgba left = Pixel(outlined, outlinedSize, framed.x, y);
      if (left[3] == 0) continue;
      EXPECT_EQ((Rgba{left[0], left[1], left[2]}), (Rgba{40, 20, 0})) << "row " << y;
      ++edgePixels;
    }
    EXPECT_GT(edgePixels, 0);
  }
}

// The faces are shared: a plain render after an outlined one is the same as before it, and
// measures are unchanged.
TEST(TextRendererTest, PlainTextAfterAnOutlinedRenderIsUnchanged) {
  NullRenderDevice device;
  TextRenderer text(device), fresh(device);
  ASSERT_TRUE(text.HasFont());
  for (FontStyle style : {FontStyle::eNormal, FontStyle::eBold}) {
    std::vector<std::uint8_t> before, outlined, after;
    Vector2Int beforeSize{0}, outlinedSize{0}, afterSize{0};
    ASSERT_TRUE(text.Rasterize("+40 关卡", 36, style, 0, {}, before, beforeSize));
    ASSERT_TRUE(text.Rasterize("+40 关卡", 36, style, 0, {4, Color::Black(), Color::White()}, outlined,
                               outlinedSize));
    ASSERT_TRUE(text.Rasterize("+40 关卡", 36, style, 0, {}, after, afterSize));
    EXPECT_EQ(afterSize, beforeSize);
    EXPECT_TRUE(after == before);
    EXPECT_EQ(text.Measure("+41 关卡", 36, style), fresh.Measure("+41 关卡", 36, style));
  }
}

TEST(TextRendererTest, MissingFontDrawsNothing) {
  TextRenderer::SetFontPath("/nonexistent/font.ttc");
  NullRenderDevice device;
  TextRenderer text(device);
  EXPECT_FALSE(text.HasFont());
  EXPECT_EQ(text.Render("关卡 1", 24).texture, 0u);
  EXPECT_EQ(text.Measure("关卡 1", 24), Vector2Int(0));
  EXPECT_EQ(device.TextureCount(), 0u);
  TextRenderer::SetFontPath("");
}

}  // namespace
}  // namespace Engine::Test
