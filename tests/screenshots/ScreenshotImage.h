#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Popfall::Testing {

// An RGBA picture read from or written to a PNG, and how far another one is from it.
class ScreenshotImage {
 public:
  ScreenshotImage(int i_Width, int i_Height);
  static std::optional<ScreenshotImage> Load(const std::filesystem::path& i_Png);
  bool Save(const std::filesystem::path& i_Png) const;

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  std::uint8_t* Pixel(int i_X, int i_Y) { return &m_Rgba[Index(i_X, i_Y)]; }
  const std::uint8_t* Pixel(int i_X, int i_Y) const { return &m_Rgba[Index(i_X, i_Y)]; }

  // Pixels whose red, green or blue differs from i_Other's by more than i_Tolerance, drawn red
  // on a dimmed copy of this image into o_Difference; every pixel when the sizes differ.
  int CountDifferentPixels(const ScreenshotImage& i_Other, int i_Tolerance, ScreenshotImage& o_Difference) const;

 private:
  std::size_t Index(int i_X, int i_Y) const { return (static_cast<std::size_t>(i_Y) * m_Width + i_X) * 4; }

  int m_Width;
  int m_Height;
  std::vector<std::uint8_t> m_Rgba;
};

}  // namespace Popfall::Testing
