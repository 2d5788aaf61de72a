/*
 * Maps local UI coordinates to device pixels and submits textured geometry. Begin sets the device
 * and screen scale for a frame, and BeginCanvas picks the mapping that ToDevice uses until the
 * next canvas. DrawQuad and PixelsPerUnit both go through ToDevice, so sizes and positions agree.
 */
#include "engine/UI/internal/UIDrawContext.h"

#include <array>

#include "engine/Core/GameObject.h"
#include "engine/Input/Screen.h"
#include "engine/Render/RenderSystem.h"

namespace Engine {

void UIDrawContext::Begin(RenderDevice& i_Device) {
  // Cached ids came from the previous device, so they cannot be reused on another one.
  if (m_Device != &i_Device) m_Textures.clear();
  m_Device = &i_Device;
  const Vector2Int output = i_Device.OutputSize();
  const Vector2 screen = Screen::Size();
  m_ScreenToDevice = Vector2{static_cast<float>(output.x), static_cast<float>(output.y)} / screen;
  m_DeviceHeight = static_cast<float>(output.y);
}

bool UIDrawContext::BeginCanvas(const Canvas& i_Canvas, Camera* i_MainCamera) {
  m_Canvas = &i_Canvas;
  m_WorldSpace = i_Canvas.renderMode == Canvas::RenderMode::WorldSpace;
  // The camera and matrix are left as they were for screen canvases, because ToDevice reads them
  // only in world space.
  if (!m_WorldSpace) return true;
  m_Camera = i_Canvas.worldCamera.Get() ? i_Canvas.worldCamera.Get() : i_MainCamera;
  m_CanvasToWorld = i_Canvas.GetTransform().LocalToWorldMatrix();
  return m_Camera != nullptr;
}

Vector2 UIDrawContext::ToDevice(const RectNode& i_Node, Vector2 i_Local) const {
  const Vector3 canvas = i_Node.toCanvas * Vector3{i_Local, 1.f};
  if (m_WorldSpace) {
    const Vector4 world = m_CanvasToWorld * Vector4{canvas.x, canvas.y, 0.f, 1.f};
    const Vector3 device = m_Camera->WorldToDevicePoint(Vector3{world});
    return {device.x, device.y};
  }
  const Vector2 screen = Vector2{canvas.x, canvas.y} * m_Canvas->ScaleFactor() * m_ScreenToDevice;
  // Canvas y runs up and device y runs down: on a device 960 high, y = 100 becomes 860.
  return {screen.x, m_DeviceHeight - screen.y};
}

// Maps two points one unit apart and measures the gap, so rotation and scale are included. Under a
// perspective camera the result depends on i_Local.
float UIDrawContext::PixelsPerUnit(const RectNode& i_Node, Vector2 i_Local) const {
  return glm::distance(ToDevice(i_Node, i_Local + Vector2{1.f, 0.f}), ToDevice(i_Node, i_Local));
}

TextureId UIDrawContext::Texture(const std::string& i_Path) {
  auto it = m_Textures.find(i_Path);
  if (it != m_Textures.end()) return it->second;
  // A file that fails stays cached as 0, so the device logs it once.
  const TextureId texture = m_Device->LoadTexture(RenderSystem::ResolveAssetPath(i_Path));
  m_Textures.emplace(i_Path, texture);
  return texture;
}

void UIDrawContext::DrawQuad(const RectNode& i_Node, const Rect& i_Area, const Rect& i_Uv,
                             const Color& i_Color, TextureId i_Texture) {
  m_Vertices.clear();
  m_Indices.clear();
  // Corners run bottom-left, top-left, top-right, bottom-right; the two triangles below share the
  // diagonal from 0 to 2.
  const std::array<Vector2, 4> corners{Vector2{0.f, 0.f}, Vector2{0.f, 1.f}, Vector2{1.f, 1.f},
                                       Vector2{1.f, 0.f}};
  for (const Vector2& corner : corners) {
    const Vector2 local = i_Area.Min() + corner * i_Area.Size();
    m_Vertices.push_back({ToDevice(i_Node, local), i_Color, DeviceUv(i_Uv.Min() + corner * i_Uv.Size())});
  }
  m_Indices.insert(m_Indices.end(), {0, 1, 2, 0, 2, 3});
  Flush(i_Texture);
}

void UIDrawContext::Flush(TextureId i_Texture) {
  if (!m_Indices.empty()) m_Device->DrawGeometry(i_Texture, m_Vertices, m_Indices);
  m_Vertices.clear();
  m_Indices.clear();
}

}  // namespace Engine
