/*
 * Checks the cache of rasterised drawings through the path that loads an SVG file and through
 * direct calls on the cache. LoadMiddle loads the fixture's file and reduces the picture to its
 * middle pixel, so a solid red or blue drawing shows at once which pixels were served. The tests
 * then change the drawing or the stored entry between loads, and ask the cache directly whether
 * the entry still counts. All paths lie inside one temporary directory per test, so no entry
 * carries over to another test.
 */
#include "engine/Render/RasterCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Render/ImageFile.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

constexpr Vector2Int k_Size{16, 16};

// The returned text is both the content of the art file and the key given to Entry, Store and
// Find, so a test must pass the same text to all of them to reach one entry.
std::string SolidSvg(const char* i_Fill) {
  return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">") +
         "<rect width=\"16\" height=\"16\" fill=\"" + i_Fill + "\"/></svg>";
}

// The RGBA of the surface's middle pixel.
std::array<std::uint8_t, 4> Middle(SDL_Surface* i_Surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(i_Surface, SDL_PIXELFORMAT_RGBA32, 0);
  // Rows are stepped by pitch, which may be larger than width times four. For a 16 x 16 picture
  // this is the pixel at (8, 8), which lies 8 rows down and 32 bytes in.
  const auto* p =
      static_cast<const std::uint8_t*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
  const std::array<std::uint8_t, 4> pixel{p[0], p[1], p[2], p[3]};
  SDL_FreeSurface(rgba);
  return pixel;
}

// A file of the game's art, loaded through the cache as a device loads it.
struct RasterCacheFixture : ::testing::Test {
  // Must stay the first member: cache and art build their paths from it, and members are
  // initialised in the order they are declared.
  Testing::TempDir dir;
  RasterCache cache{dir.Path() / "raster"};
  std::filesystem::path art = dir.Path() / "art.svg";

  std::array<std::uint8_t, 4> LoadMiddle() {
    SDL_Surface* surface = ImageFile::Load(art.string(), k_Size, &cache);
    EXPECT_NE(surface, nullptr);
    // The zeros returned for a failed load equal neither k_Red nor k_Blue, so the caller's
    // comparison fails as well instead of reading a null surface.
    if (!surface) return {};
    const auto pixel = Middle(surface);
    SDL_FreeSurface(surface);
    return pixel;
  }
  std::filesystem::path Entry(const std::string& i_Svg) const { return cache.EntryPath(i_Svg, k_Size); }
};

constexpr std::array<std::uint8_t, 4> k_Red{255, 0, 0, 255};
constexpr std::array<std::uint8_t, 4> k_Blue{0, 0, 255, 255};

TEST_F(RasterCacheFixture, AMissRasterisesAndStoresAndAHitServesTheStoredPixels) {
  const std::string red = SolidSvg("#f00");
  Testing::WriteFile(art, red);
  EXPECT_EQ(LoadMiddle(), k_Red);
  ASSERT_TRUE(std::filesystem::exists(Entry(red)));
  // Counts the files in the cache folder: the one entry just stored and nothing beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cache.Folder()), {}), 1) << "no temporary left";

  // Paint the entry's pixels blue behind the rasteriser's back: a hit must come from the cache.
  SDL_Surface* blue = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(blue, nullptr, SDL_MapRGBA(blue->format, 0, 0, 255, 255));
  // Stored under the red drawing's text and size, so it replaces the entry of the first load. The
  // art file still says red, which leaves the cache as the sole source of blue.
  ASSERT_TRUE(cache.Store(red, k_Size, *blue));
  SDL_FreeSurface(blue);
  EXPECT_EQ(LoadMiddle(), k_Blue);
}

TEST_F(RasterCacheFixture, AChangedDrawingOrAnotherSizeIsAMiss) {
  Testing::WriteFile(art, SolidSvg("#f00"));
  EXPECT_EQ(LoadMiddle(), k_Red);
  // Same path, new content: serving red here would mean that the entry is looked up by file name
  // and not by what the file holds.
  Testing::WriteFile(art, SolidSvg("#00f"));
  EXPECT_EQ(LoadMiddle(), k_Blue);
  EXPECT_NE(Entry(SolidSvg("#f00")), Entry(SolidSvg("#00f")));
  EXPECT_NE(cache.EntryPath(SolidSvg("#00f"), {16, 16}), cache.EntryPath(SolidSvg("#00f"), {32, 32}));
  EXPECT_EQ(cache.Find(SolidSvg("#00f"), {32, 32}), nullptr);
}

// Each damage is refused, the file is rasterised again, and the entry is rewritten sound.
TEST_F(RasterCacheFixture, ADamagedOrForeignEntryIsIgnoredAndRewritten) {
  const std::string red = SolidSvg("#f00");
  const std::string blue = SolidSvg("#00f");
  // A negative i_By shrinks the file: added to the unsigned size it wraps round to a subtraction,
  // which holds as long as the file is at least that long.
  const auto resize = [](const std::filesystem::path& i_File, int i_By) {
    std::filesystem::resize_file(i_File, std::filesystem::file_size(i_File) + i_By);
  };
  // Counts from 1 for the last byte, and must not exceed the file's length. XOR with a non-zero
  // value is certain to change the byte, whatever it was.
  const auto flipByte = [](const std::filesystem::path& i_File, std::uintmax_t i_FromEnd) {
    std::string bytes = Testing::ReadFile(i_File);
    bytes[bytes.size() - i_FromEnd] ^= 0x5a;
    Testing::WriteFile(i_File, bytes);
  };
  const struct {
    const char* damage;
    std::function<void(const std::filesystem::path&)> apply;
  } cases[] = {
      {"a pixel changed", [&](const auto& i_File) { flipByte(i_File, 7); }},
      {"cut short", [&](const auto& i_File) { resize(i_File, -100); }},
      {"bytes appended", [&](const auto& i_File) { resize(i_File, 4); }},
      {"cut inside the drawing", [](const auto& i_File) { std::filesystem::resize_file(i_File, 50); }},
      {"header damaged",
       [&](const auto& i_File) {
         std::string bytes = Testing::ReadFile(i_File);
         bytes[0] = 'X';
         Testing::WriteFile(i_File, bytes);
       }},
      {"empty", [](const auto& i_File) { Testing::WriteFile(i_File, ""); }},
      {"another drawing's entry under this name",
       [&](const auto& i_File) {
         // Loaded without the cache, this is the red picture, and it is stored under the blue
         // drawing's key. Copied over red's entry it even has the right pixels, so it can be
         // refused only because it belongs to another drawing.
         SDL_Surface* surface = ImageFile::Load(art.string(), k_Size, nullptr);
         ASSERT_TRUE(cache.Store(blue, k_Size, *surface));
         SDL_FreeSurface(surface);
         std::filesystem::copy_file(Entry(blue), i_File, std::filesystem::copy_options::overwrite_existing);
       }},
  };
  Testing::WriteFile(art, red);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    // From the second case on, this load meets the entry the case before had rewritten, so each
    // damage starts from a sound one.
    EXPECT_EQ(LoadMiddle(), k_Red);  // stores a sound entry
    c.apply(Entry(red));
    EXPECT_EQ(cache.Find(red, k_Size), nullptr);
    EXPECT_EQ(LoadMiddle(), k_Red);
    SDL_Surface* rewritten = cache.Find(red, k_Size);
    ASSERT_NE(rewritten, nullptr);
    EXPECT_EQ(Middle(rewritten), k_Red);
    SDL_FreeSurface(rewritten);
  }
}

TEST_F(RasterCacheFixture, PaddedRowsAreStoredWithoutTheirPadding) {
  const std::string svg = SolidSvg("#00f");
  // Each row has 64 bytes of pixels and 12 of padding, 76 in all, so the array holds 19 words for
  // each of the 16 rows. The surface only borrows this memory, which must therefore outlive it.
  constexpr int k_Pitch = 16 * 4 + 12;
  std::array<std::uint32_t, k_Pitch / 4 * 16> memory{};
  SDL_Surface* padded =
      SDL_CreateRGBSurfaceWithFormatFrom(memory.data(), 16, 16, 32, k_Pitch, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(padded, nullptr);
  SDL_FillRect(padded, nullptr, SDL_MapRGBA(padded->format, 0, 0, 255, 255));
  ASSERT_TRUE(cache.Store(svg, k_Size, *padded));
  SDL_FreeSurface(padded);
  SDL_Surface* found = cache.Find(svg, k_Size);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(Middle(found), k_Blue);
  SDL_FreeSurface(found);
}

TEST_F(RasterCacheFixture, AFolderThatCannotBeWrittenOnlyCostsTheCache) {
  // A plain file takes the name of the cache's folder, so no entry can be created below it. The
  // load must still give red from the rasteriser, and Find must come back empty.
  Testing::WriteFile(dir.Path() / "raster", "a file where the folder should be");
  Testing::WriteFile(art, SolidSvg("#f00"));
  EXPECT_EQ(LoadMiddle(), k_Red);
  EXPECT_EQ(cache.Find(SolidSvg("#f00"), k_Size), nullptr);
}

}  // namespace
}  // namespace Engine
