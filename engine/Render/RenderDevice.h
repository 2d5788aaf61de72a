#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Core/MathTypes.h"
#include "engine/Math/Color.h"
#include "engine/Render/RasterCache.h"

namespace Engine {

// 0 means "no texture".
using TextureId = std::uint32_t;

struct RenderVertex {
  Vector2 position;  // pixels, origin top-left, y down
  Color color = Color::White();
  Vector2 uv{0.f};
};

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// The narrow drawing interface every renderer, text and UI pass draws through. Implemented on
// SDL's renderer (window, or software renderer on an offscreen surface) and as a null device.
class RenderDevice {
 public:
  // The SDL devices. Null (and one log line) when SDL cannot make the window / surface /
  // renderer. i_Size is both the window size and the logical size the game draws at.
  static std::unique_ptr<RenderDevice> CreateWindowed(Vector2Int i_Size);
  // i_PixelsOnlyWhenRead: the frame is drawn only when it will be read (a headless run that wants
  // one screenshot); the others still load and make their textures but draw no pixels.
  static std::unique_ptr<RenderDevice> CreateOffscreen(Vector2Int i_Size, bool i_PixelsOnlyWhenRead = false);

  virtual ~RenderDevice() = default;

  virtual Vector2Int OutputSize() const = 0;
  virtual void BeginFrame(const Color& i_Clear) = 0;
  virtual void EndFrame() = 0;  // presents in a window
  // False for a device that shows nothing: renderers then build no geometry for it.
  virtual bool WantsGeometry() const { return true; }
  // Told before each frame whether it will be read (a screenshot is due).
  virtual void SetFrameRead(bool) {}

  // Rasterised SVGs are kept in this folder between runs (none set: every start rasterises).
  void SetRasterCache(std::filesystem::path i_Folder) { m_RasterCache.emplace(std::move(i_Folder)); }
  const RasterCache* GetRasterCache() const { return m_RasterCache ? &*m_RasterCache : nullptr; }

  // SVG files are rasterised at i_RasterSize (0,0 = the file's own size); PNGs keep theirs.
  // Returns 0 and logs one line when the file cannot be loaded.
  virtual TextureId LoadTexture(const std::string& i_Path, Vector2Int i_RasterSize = {0, 0}) = 0;
  // RGBA8 pixels, row-major, i_Size.x * i_Size.y * 4 bytes.
  virtual TextureId CreateTexture(Vector2Int i_Size, std::span<const std::uint8_t> i_Rgba) = 0;
  virtual void DestroyTexture(TextureId i_Texture) = 0;
  virtual Vector2Int TextureSize(TextureId i_Texture) const = 0;

  // Triangles (indices in threes), alpha-blended, textured when i_Texture != 0.
  virtual void DrawGeometry(TextureId i_Texture, std::span<const RenderVertex> i_Vertices,
                            std::span<const int> i_Indices) = 0;
  virtual void SetClipRect(std::optional<PixelRect> i_Clip) = 0;

  // The last finished frame as RGBA8 (empty for a device without pixels).
  virtual bool ReadPixels(std::vector<std::uint8_t>& o_Rgba, Vector2Int& o_Size) = 0;
  virtual bool SavePng(const std::string& i_Path) = 0;

 private:
  std::optional<RasterCache> m_RasterCache;
};

class Camera;

// Something drawn each frame after the world (UI canvases), ordered by Order(); only drawing:
// a device without pixels skips the passes unless a screenshot is due.
class RenderPass {
 public:
  virtual ~RenderPass() = default;
  virtual int Order() const { return 0; }
  virtual void Draw(RenderDevice& i_Device, Camera* i_MainCamera) = 0;
};

}  // namespace Engine
