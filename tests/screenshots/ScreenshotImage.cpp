/*
 * Holds a picture as tightly packed RGBA bytes, read from and written to PNG through SDL surfaces.
 * Loading converts any pixel format the decoder returns to RGBA32, so the comparison can index
 * channels directly. A failed load or save is reported in the return value.
 */
#include "tests/screenshots/ScreenshotImage.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Popfall::Testing {

ScreenshotImage::ScreenshotImage(int i_Width, int i_Height)
    : m_Width(i_Width), m_Height(i_Height), m_Rgba(static_cast<std::size_t>(i_Width) * i_Height * 4, 0) {}

std::optional<ScreenshotImage> ScreenshotImage::Load(const std::filesystem::path& i_Png) {
  SDL_Surface* loaded = IMG_Load(i_Png.string().c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  ScreenshotImage image(rgba->w, rgba->h);
  // Copied row by row because a surface's pitch may be wider than its w * 4 bytes of pixels, while
  // this image has no padding.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.Pixel(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return image;
}

bool ScreenshotImage::Save(const std::filesystem::path& i_Png) const {
  // The surface borrows m_Rgba instead of copying it, so freeing it leaves the pixels alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(m_Rgba.data()), m_Width,
                                                            m_Height, 32, m_Width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const bool ok = IMG_SavePNG(surface, i_Png.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

int ScreenshotImage::CountDifferentPixels(const ScreenshotImage& i_Other, int i_Tolerance,
                                          ScreenshotImage& o_Difference) const {
  o_Difference = ScreenshotImage(m_Width, m_Height);
  const bool sameSize = m_Width == i_Other.m_Width && m_Height == i_Other.m_Height;
  int different = 0;
  for (int y = 0; y < m_Height; ++y) {
    for (int x = 0; x < m_Width; ++x) {
      const std::uint8_t* mine = Pixel(x, y);
      bool over = !sameSize;
      // With different sizes over starts true, so i_Other is not read at coordinates it may lack.
      for (int c = 0; c < 3 && !over; ++c) over = std::abs(mine[c] - i_Other.Pixel(x, y)[c]) > i_Tolerance;
      std::uint8_t* out = o_Difference.Pixel(x, y);
      // A third of the mean brightness: white gives 765 / 9 = 85.
      const auto grey = static_cast<std::uint8_t>((mine[0] + mine[1] + mine[2]) / 9);
      out[0] = over ? 255 : grey;
      out[1] = over ? 0 : grey;
      out[2] = over ? 0 : grey;
      out[3] = 255;
      different += over ? 1 : 0;
    }
  }
  return sameSize ? different : m_Width * m_Height;
}

}  // namespace Popfall::Testing
