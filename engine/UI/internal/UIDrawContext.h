#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Render/RenderDevice.h"
#include "engine/Render/TextRenderer.h"
#include "engine/UI/Canvas.h"

namespace Engine {

// What a graphic needs to draw itself: the device, the canvas mapping to device pixels, shared
// vertex buffers and a texture cache by file path.
class UIDrawContext {
 public:
  explicit UIDrawContext(TextRenderer* i_Text) : m_Text(i_Text) {}

  // Starts a frame on a device (a different device drops the texture cache).
  void Begin(RenderDevice& i_Device);

  // False when the canvas cannot be drawn (a world canvas without a camera).
  bool BeginCanvas(const Canvas& i_Canvas, Camera* i_MainCamera);

  RenderDevice& Device() { return *m_Device; }
  TextRenderer* Text() { return m_Text; }
  const Canvas& CurrentCanvas() const { return *m_Canvas; }

  // A local point of a node to device pixels (top-left origin, y down).
  Vector2 ToDevice(const RectNode& i_Node, Vector2 i_Local) const;
  // Device pixels per local unit along the node's x axis, near i_Local.
  float PixelsPerUnit(const RectNode& i_Node, Vector2 i_Local) const;

  // 0 (after one log line per path) when the file cannot be loaded.
  TextureId Texture(const std::string& i_Path);

  // A rectangle of local space with texture coordinates i_Uv (0..1, bottom-up).
  void DrawQuad(const RectNode& i_Node, const Rect& i_Area, const Rect& i_Uv, const Color& i_Color,
                TextureId i_Texture);
  // Texture coordinates (0..1, bottom-up) as the device takes them (top-down).
  static Vector2 DeviceUv(Vector2 i_Uv) { return {i_Uv.x, 1.f - i_Uv.y}; }

  // Scratch buffers: clear, fill, then Flush draws them.
  std::vector<RenderVertex>& Vertices() { return m_Vertices; }
  std::vector<int>& Indices() { return m_Indices; }
  void Flush(TextureId i_Texture);

 private:
  RenderDevice* m_Device = nullptr;
  TextRenderer* m_Text;
  const Canvas* m_Canvas = nullptr;
  Camera* m_Camera = nullptr;
  bool m_WorldSpace = false;
  Vector2 m_ScreenToDevice{1.f};
  float m_DeviceHeight = 0.f;
  Matrix4 m_CanvasToWorld{1.f};
  std::unordered_map<std::string, TextureId> m_Textures;
  std::vector<RenderVertex> m_Vertices;
  std::vector<int> m_Indices;
};

}  // namespace Engine
