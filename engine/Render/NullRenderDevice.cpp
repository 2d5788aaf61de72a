/*
 * Does the bookkeeping of a render device without drawing: texture ids with their sizes, the clip
 * rectangle and counters. An id is alive as long as m_Sizes holds it, and draws and size queries
 * go by that. Image files are decoded for their size and the pixels freed at once, while a second
 * map lets a repeated load return the same id.
 */
#include "engine/Render/NullRenderDevice.h"

#include <SDL.h>

#include "engine/Core/Log.h"
#include "engine/Render/ImageFile.h"

namespace Engine {

void NullRenderDevice::BeginFrame(const Color& i_Clear) {
  m_LastClear = i_Clear;
  m_Clip.reset();
  m_FrameDrawCalls = m_FrameVertices = m_FrameTriangles = 0;
}

TextureId NullRenderDevice::LoadTexture(const std::string& i_Path, Vector2Int i_RasterSize) {
  // The raster size belongs to the key, so one path asked for at two sizes gets two ids.
  std::string key = i_Path + '@' + std::to_string(i_RasterSize.x) + 'x' + std::to_string(i_RasterSize.y);
  if (auto it = m_FileCache.find(key); it != m_FileCache.end()) return it->second;
  // Decode once even without pixels: a missing file must fail here as it does on a real device,
  // and sizes drive layout.
  SDL_Surface* surface = ImageFile::Load(i_Path, i_RasterSize, GetRasterCache());
  // Failures are not remembered, so a later call tries the file again.
  if (!surface) return 0;
  // With both sides positive the size asked for is recorded, even if the decoded surface measures
  // differently.
  const bool sized = i_RasterSize.x > 0 && i_RasterSize.y > 0;
  const Vector2Int size = sized ? i_RasterSize : Vector2Int{surface->w, surface->h};
  SDL_FreeSurface(surface);
  const TextureId id = m_NextId++;
  m_Sizes[id] = size;
  m_FileCache.emplace(std::move(key), id);
  return id;
}

TextureId NullRenderDevice::CreateTexture(Vector2Int i_Size, std::span<const std::uint8_t> i_Rgba) {
  // Widened before multiplying so that large sides cannot overflow int. A 2x2 texture needs 16
  // bytes; extra bytes are accepted.
  if (i_Size.x <= 0 || i_Size.y <= 0 ||
      i_Rgba.size() < static_cast<std::size_t>(i_Size.x) * static_cast<std::size_t>(i_Size.y) * 4) {
    Log::Warn("render: texture of {}x{} with {} bytes refused", i_Size.x, i_Size.y, i_Rgba.size());
    return 0;
  }
  const TextureId id = m_NextId++;
  m_Sizes[id] = i_Size;
  return id;
}

void NullRenderDevice::DestroyTexture(TextureId i_Texture) {
  if (m_Sizes.erase(i_Texture) == 0) return;
  // A key left behind would make LoadTexture return the destroyed id. An id has at most one key,
  // so the search ends at the first match.
  for (auto it = m_FileCache.begin(); it != m_FileCache.end(); ++it) {
    if (it->second == i_Texture) {
      m_FileCache.erase(it);
      break;
    }
  }
}

Vector2Int NullRenderDevice::TextureSize(TextureId i_Texture) const {
  auto it = m_Sizes.find(i_Texture);
  return it == m_Sizes.end() ? Vector2Int{0} : it->second;
}

void NullRenderDevice::DrawGeometry(TextureId i_Texture, std::span<const RenderVertex> i_Vertices,
                                    std::span<const int> i_Indices) {
  if (i_Vertices.empty()) return;
  if (i_Texture != 0 && !m_Sizes.contains(i_Texture)) return;
  ++m_FrameDrawCalls;
  ++m_TotalDrawCalls;
  m_FrameVertices += i_Vertices.size();
  // Without indices each three vertices form a triangle: 6 vertices count as 2, and so do 4
  // vertices with 6 indices.
  m_FrameTriangles += (i_Indices.empty() ? i_Vertices.size() : i_Indices.size()) / 3;
}

bool NullRenderDevice::ReadPixels(std::vector<std::uint8_t>& o_Rgba, Vector2Int& o_Size) {
  o_Rgba.clear();
  o_Size = {0, 0};
  return false;
}

bool NullRenderDevice::SavePng(const std::string& i_Path) {
  Log::Warn("render: no pixels to save as '{}' (null device)", i_Path);
  return false;
}

}  // namespace Engine
