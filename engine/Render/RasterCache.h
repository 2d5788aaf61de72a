#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/Core/MathTypes.h"

struct SDL_Surface;

namespace Engine {

// Rasterised SVG drawings kept on disk between runs, so that a later start copies pixels instead
// of rasterising again. One file per drawing and requested size, named by a hash of both; the
// entry also holds the drawing's own text and a checksum of its pixels, and is used only when
// all of them match, so a hash collision, a changed file or a damaged entry is never trusted.
// Entries are written to a temporary file and renamed into place: a reader never sees half of one.
class RasterCache {
 public:
  explicit RasterCache(std::filesystem::path i_Folder) : m_Folder(std::move(i_Folder)) {}

  const std::filesystem::path& Folder() const { return m_Folder; }
  // Where the entry for this drawing at this size lives (it may not exist).
  std::filesystem::path EntryPath(std::string_view i_Svg, Vector2Int i_RasterSize) const;

  // A new RGBA32 surface with the stored pixels (the caller frees it), or nullptr when there is
  // no entry or it does not check out.
  SDL_Surface* Find(std::string_view i_Svg, Vector2Int i_RasterSize) const;
  // Stores the surface's pixels for the drawing; false when the folder cannot be written (the
  // game then simply rasterises again next time).
  bool Store(std::string_view i_Svg, Vector2Int i_RasterSize, SDL_Surface& i_Surface) const;

 private:
  std::filesystem::path m_Folder;
};

}  // namespace Engine
