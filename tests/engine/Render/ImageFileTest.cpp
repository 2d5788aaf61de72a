/*
 * Follows an image from its declared size to a texture: how the size is read from an SVG's text,
 * which sizes are accepted, and what LoadTexture does with files that yield no image. A refusal
 * shows up as texture 0 and a single log line naming the file. The same small SVG builder feeds
 * the size and loading tests, and the loads go through a NullRenderDevice.
 */
#include "engine/Render/ImageFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/Render/NullRenderDevice.h"
#include "engine/Render/RenderDevice.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

// The declaration and comment ahead of the root, the child's own width and height, and its huge
// stroke-width are there to mislead a careless search: only the root tag's attributes may set the
// size.
std::string Svg(const std::string& i_Attributes) {
  return "<?xml version=\"1.0\"?>\n<!-- art -->\n<svg xmlns=\"http://www.w3.org/2000/svg\" " + i_Attributes +
         "><rect width=\"10\" height=\"10\" stroke-width=\"900000\" fill=\"#f00\"/></svg>";
}

TEST(ImageFileTest, AnSvgDeclaresItsSizeByWidthAndHeightElseByItsViewBox) {
  const struct {
    const char* attributes;
    // No value means the file declares no usable size, while -1 marks a side too large to convert.
    // Fractions round up, so 32.2px gives 33, and units convert at 96 pixels per inch: 72pt is one
    // inch, hence 96.
    std::optional<Vector2Int> size;
  } cases[] = {
      {R"(width="160" height="200" viewBox="0 0 80 100")", Vector2Int{160, 200}},
      {R"(width='64px' height='32.2px')", Vector2Int{64, 33}},
      {R"(width="1in" height="72pt")", Vector2Int{96, 96}},
      {R"(viewBox="0 0 120, 95")", Vector2Int{120, 95}},
      {R"(width="100%" height="100%" viewBox="0 0 40 400")", Vector2Int{40, 400}},
      {R"(width="12000" height="12000")", Vector2Int{12000, 12000}},
      {R"(width="23200" height="23200")", Vector2Int{-1, -1}},  // beyond any side: never cast
      {R"(width="1e30" height="5")", Vector2Int{-1, 5}},
      {R"(width="100%")", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    EXPECT_EQ(ImageFile::SvgDeclaredSize(Svg(c.attributes)), c.size);
  }
  // The tag name has to match as a whole; starting with "svg" is not enough.
  EXPECT_EQ(ImageFile::SvgDeclaredSize("<svgfoo width=\"5\" height=\"5\"/>"), std::nullopt);
}

TEST(ImageFileTest, LimitsBoundEachSideAndThePixelCount) {
  // The limits are inclusive: k_MaxSide itself fits and one more does not. Zero and negative sides
  // are refused, which also turns away the -1 that SvgDeclaredSize gives for an oversized side.
  EXPECT_TRUE(ImageFile::FitsLimits({4096, 4096}));
  EXPECT_TRUE(ImageFile::FitsLimits({ImageFile::k_MaxSide, 1}));
  EXPECT_FALSE(ImageFile::FitsLimits({4097, 4096}));
  EXPECT_FALSE(ImageFile::FitsLimits({ImageFile::k_MaxSide + 1, 1}));
  EXPECT_FALSE(ImageFile::FitsLimits({23200, 23200}));
  EXPECT_FALSE(ImageFile::FitsLimits({0, 10}));
  EXPECT_FALSE(ImageFile::FitsLimits({-1, 10}));
}

// What the game loads through: a file that cannot become a texture gives none and is named once,
// and a declared size beyond the limits is refused before the rasteriser allocates it.
TEST(ImageFileTest, AnImageThatCannotLoadIsNamedOnceAndGivesNoTexture) {
  Testing::TempDir dir;
  const auto write = [&](const char* i_Name, const std::string& i_Text) {
    Testing::WriteFile(dir.Path() / i_Name, i_Text);
    return (dir.Path() / i_Name).string();
  };
  const std::string files[] = {
      write("huge.svg", Svg(R"(width="23200" height="23200")")),
      write("long.svg", Svg(R"(width="20000" height="1")")),
      write("sizeless.svg", Svg("")),
      write("garbage.png", "not a png at all"),
      (dir.Path() / "missing.png").string(),
  };
  NullRenderDevice device;
  Testing::LogCapture log;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    // Loaded twice on purpose: the second try has to fail in the same way without adding another
    // log line.
    EXPECT_EQ(device.LoadTexture(file), 0u);
    EXPECT_EQ(device.LoadTexture(file), 0u);
    // The log keeps growing over the loop, so lines are counted by this file's path and not in
    // total.
    const auto lines = log.Lines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [&](const std::string& i_Line) { return i_Line.find(file) != std::string::npos; }),
        1);
  }
  // A sized request rasterises at that size, whatever the file declares.
  EXPECT_NE(device.LoadTexture(files[0], {64, 64}), 0u);
  // Width and height win over the viewBox, so the texture is 160 by 200, not 80 by 100.
  const std::string fine = write("fine.svg", Svg(R"(width="160" height="200" viewBox="0 0 80 100")"));
  const TextureId texture = device.LoadTexture(fine);
  ASSERT_NE(texture, 0u);
  EXPECT_EQ(device.TextureSize(texture), Vector2Int(160, 200));
}

}  // namespace
}  // namespace Engine
