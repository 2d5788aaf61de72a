#include <SDL.h>
#include <gtest/gtest.h>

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
  const Case cases[] = {{20, FontStyle::eNormal}, {48, FontStyle::eBold}, {31, FontStyle::eNormal}, {20, FontStyle::eBold}};
  std::vector<std::vector<std::uint8_t>> first;
  std::vector<Vector2Int> firstSizes;
  for (const Case& c : cases) {
    std::vector<std::uint8_t> pixels;
    Vector2Int size{0};
    ASSERT_TRUE(text.Rasterize("Coins 1234", c.pixels, c.style, 0, pixels, size));
    first.push_back(pixels);
    firstSizes.push_back(size);
  }
  EXPECT_LT(firstSizes[0].x, firstSizes[1].x);
  EXPECT_NE(first[0], first[3]) << "bold looks like plain";
  for (std::size_t i = std::size(cases); i-- > 0;) {
    std::vector<std::uint8_t> pixels;
    Vector2Int size{0};
    ASSERT_TRUE(text.Rasterize("Coins 1234", cases[i].pixels, cases[i].style, 0, pixels, size));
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
  ASSERT_TRUE(text.Rasterize("关卡 1", 32, FontStyle::eNormal, 0, pixels, size));
  const PixelRect ink = InkBounds(pixels, size);
  // Two CJK glyphs, a space and a digit at 32 px: well over two glyph widths of ink.
  EXPECT_GT(ink.w, 64);
  EXPECT_GT(ink.h, 16);
  EXPECT_EQ(text.Measure("关卡 1", 32).x, size.x);

  // Different ideographs give different pictures (not one missing-glyph box for both).
  std::vector<std::uint8_t> other;
  Vector2Int otherSize{0};
  ASSERT_TRUE(text.Rasterize("金币 1", 32, FontStyle::eNormal, 0, other, otherSize));
  EXPECT_NE(pixels, other);

  // Bold is heavier; a second line adds a line of height.
  Vector2Int boldSize{0};
  std::vector<std::uint8_t> bold;
  ASSERT_TRUE(text.Rasterize("关卡 1", 32, FontStyle::eBold, 0, bold, boldSize));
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
