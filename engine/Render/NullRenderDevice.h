#pragma once

#include <string>
#include <unordered_map>

#include "engine/Render/RenderDevice.h"

namespace Engine {

// A device without pixels for headless runs and tests: keeps texture sizes (image files are
// decoded once for their size, so layout matches a real device) and, when asked to want
// geometry, counts what would be drawn. World renderers build no geometry for it by default.
class NullRenderDevice final : public RenderDevice {
 public:
  explicit NullRenderDevice(Vector2Int i_OutputSize = {540, 960}) : m_OutputSize(i_OutputSize) {}

  void SetOutputSize(Vector2Int i_Size) { m_OutputSize = i_Size; }
  Vector2Int OutputSize() const override { return m_OutputSize; }
  void BeginFrame(const Color& i_Clear) override;
  void EndFrame() override { ++m_FramesEnded; }
  bool WantsGeometry() const override { return m_WantsGeometry; }
  void SetWantsGeometry(bool i_Wants) { m_WantsGeometry = i_Wants; }

  TextureId LoadTexture(const std::string& i_Path, Vector2Int i_RasterSize = {0, 0}) override;
  TextureId CreateTexture(Vector2Int i_Size, std::span<const std::uint8_t> i_Rgba) override;
  void DestroyTexture(TextureId i_Texture) override;
  Vector2Int TextureSize(TextureId i_Texture) const override;

  void DrawGeometry(TextureId i_Texture, std::span<const RenderVertex> i_Vertices,
                    std::span<const int> i_Indices) override;
  void SetClipRect(std::optional<PixelRect> i_Clip) override { m_Clip = i_Clip; }

  bool ReadPixels(std::vector<std::uint8_t>& o_Rgba, Vector2Int& o_Size) override;
  bool SavePng(const std::string& i_Path) override;

  // Counters of the current frame (reset by BeginFrame) and since creation.
  std::size_t DrawCalls() const { return m_FrameDrawCalls; }
  std::size_t Vertices() const { return m_FrameVertices; }
  std::size_t Triangles() const { return m_FrameTriangles; }
  std::size_t TotalDrawCalls() const { return m_TotalDrawCalls; }
  long FramesEnded() const { return m_FramesEnded; }
  const Color& LastClearColor() const { return m_LastClear; }
  const std::optional<PixelRect>& ClipRect() const { return m_Clip; }
  std::size_t TextureCount() const { return m_Sizes.size(); }

 private:
  Vector2Int m_OutputSize;
  TextureId m_NextId = 1;
  std::unordered_map<TextureId, Vector2Int> m_Sizes;
  std::unordered_map<std::string, TextureId> m_FileCache;
  std::optional<PixelRect> m_Clip;
  Color m_LastClear = Color::Black();
  std::size_t m_FrameDrawCalls = 0, m_FrameVertices = 0, m_FrameTriangles = 0;
  std::size_t m_TotalDrawCalls = 0;
  long m_FramesEnded = 0;
  bool m_WantsGeometry = false;
};

}  // namespace Engine
