#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Render/RenderDevice.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine {

// RenderDevice on SDL's 2D renderer: a resizable window (accelerated, falling back to software)
// letterboxed to a fixed logical size, or an offscreen RGBA surface with the software renderer.
class SdlRenderDevice final : public RenderDevice {
 public:
  static constexpr Vector2Int k_DefaultSize{540, 960};

  // What RenderDevice::CreateWindowed / CreateOffscreen make, with the SDL side in reach.
  static std::unique_ptr<SdlRenderDevice> CreateWindowed(Vector2Int i_Size = k_DefaultSize);
  static std::unique_ptr<SdlRenderDevice> CreateOffscreen(Vector2Int i_Size = k_DefaultSize);

  ~SdlRenderDevice() override;
  SdlRenderDevice(const SdlRenderDevice&) = delete;
  SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

  // Null when offscreen.
  SDL_Window* Window() const { return m_Window; }
  SDL_Renderer* Renderer() const { return m_Renderer; }
  bool IsOffscreen() const { return m_Window == nullptr; }
  bool IsSoftware() const { return m_Software; }

  // Frames draw pixels only when they will be read; the rest load and make textures as usual,
  // so the frame that is read looks as it would after drawing every frame.
  void SetPixelsOnlyWhenRead(bool i_Only) { m_PixelsOnlyWhenRead = i_Only; }
  bool WantsGeometry() const override { return !m_PixelsOnlyWhenRead; }
  void SetFrameRead(bool i_Read) override { m_FrameRead = i_Read; }

  Vector2Int OutputSize() const override { return m_LogicalSize; }
  void BeginFrame(const Color& i_Clear) override;
  void EndFrame() override;

  TextureId LoadTexture(const std::string& i_Path, Vector2Int i_RasterSize = {0, 0}) override;
  TextureId CreateTexture(Vector2Int i_Size, std::span<const std::uint8_t> i_Rgba) override;
  void DestroyTexture(TextureId i_Texture) override;
  Vector2Int TextureSize(TextureId i_Texture) const override;

  void DrawGeometry(TextureId i_Texture, std::span<const RenderVertex> i_Vertices,
                    std::span<const int> i_Indices) override;
  void SetClipRect(std::optional<PixelRect> i_Clip) override;

  // Offscreen: the surface (the last finished frame after EndFrame). Windowed: the back buffer
  // at output resolution, so call it before EndFrame presents (RenderSystem does).
  bool ReadPixels(std::vector<std::uint8_t>& o_Rgba, Vector2Int& o_Size) override;
  bool SavePng(const std::string& i_Path) override;

  std::size_t TextureCount() const { return m_Textures.size(); }

 private:
  SdlRenderDevice(SDL_Window* i_Window, SDL_Surface* i_Surface, SDL_Renderer* i_Renderer,
                  Vector2Int i_LogicalSize, bool i_Software);
  SDL_Texture* Find(TextureId i_Texture) const;
  TextureId Register(SDL_Texture* i_Texture);
  bool DrawsPixels() const { return !m_PixelsOnlyWhenRead || m_FrameRead; }

  struct TextureEntry {
    SDL_Texture* texture = nullptr;
    Vector2Int size{0};
    std::string cacheKey;  // empty for textures made from pixels
  };

  SDL_Window* m_Window = nullptr;
  SDL_Surface* m_Surface = nullptr;  // offscreen target
  SDL_Renderer* m_Renderer = nullptr;
  Vector2Int m_LogicalSize{0};
  bool m_Software = false;
  bool m_PixelsOnlyWhenRead = false;
  bool m_FrameRead = false;
  TextureId m_NextId = 1;
  std::unordered_map<TextureId, TextureEntry> m_Textures;
  std::unordered_map<std::string, TextureId> m_FileCache;  // path + raster size
  std::vector<SDL_Vertex> m_Scratch;
  std::vector<std::uint8_t> m_ReadBuffer;
};

}  // namespace Engine
