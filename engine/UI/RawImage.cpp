/*
 * Holds pixels on the CPU side and uploads them at draw time, so SetPixels needs no device.
 */
#include "engine/UI/RawImage.h"

#include <utility>

#include "engine/UI/internal/UIDrawContext.h"

namespace Engine {

RawImage::~RawImage() {
  if (m_Device && m_Texture) m_Device->DestroyTexture(m_Texture);
}

void RawImage::SetPixels(Vector2Int i_Size, std::vector<std::uint8_t> i_Rgba) {
  const auto expected = static_cast<std::size_t>(i_Size.x) * static_cast<std::size_t>(i_Size.y) * 4u;
  // A bad size or byte count keeps the previous picture; a 2x2 image needs exactly 16 bytes.
  if (i_Size.x <= 0 || i_Size.y <= 0 || i_Rgba.size() != expected) return;
  m_Size = i_Size;
  m_Rgba = std::move(i_Rgba);
  m_Changed = true;
}

void RawImage::Draw(UIDrawContext& io_Context, const RectNode& i_Node, float i_Alpha) {
  if (m_Rgba.empty()) return;
  const Color drawColor = DrawColor(i_Alpha);
  if (drawColor.a <= 0.f) return;
  RenderDevice& device = io_Context.Device();
  // A texture belongs to the device that made it, so another device also forces an upload, after
  // the old texture is destroyed through its own device.
  if (m_Changed || m_Device != &device) {
    if (m_Device && m_Texture) m_Device->DestroyTexture(m_Texture);
    m_Device = &device;
    m_Texture = device.CreateTexture(m_Size, m_Rgba);
    m_Changed = false;
  }
  io_Context.DrawQuad(i_Node, i_Node.rect, Rect{0.f, 0.f, 1.f, 1.f}, drawColor, m_Texture);
}

}  // namespace Engine
