#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/MathTypes.h"

struct SDL_Surface;

namespace Engine {

class RasterCache;

// Decodes image files for the render devices. An SVG is rasterised at its requested size, or at
// the size it declares (width and height, else its viewBox, in CSS pixels); a size beyond the
// limits below, or none declared, is refused before any pixel is allocated. Each file that
// cannot be loaded is named in one developer-log line, however often it is asked for.
class ImageFile {
 public:
  static constexpr int k_MaxSide = 16'384;
  static constexpr long long k_MaxPixels = 4096LL * 4096LL;  // 64 MiB of RGBA

  // The surface, or nullptr (logged) when the file is missing, undecodable or too large. With a
  // cache, an SVG's pixels come from it when it holds them, and go into it when rasterised.
  static SDL_Surface* Load(const std::string& i_Path, Vector2Int i_RasterSize, const RasterCache* i_Cache = nullptr);
  // The pixel size an SVG document declares on its root element; nullopt when it declares none.
  static std::optional<Vector2Int> SvgDeclaredSize(std::string_view i_Svg);
  static bool FitsLimits(Vector2Int i_Size);
};

}  // namespace Engine
