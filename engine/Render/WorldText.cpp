/*
 * Draws a string as a textured quad in the object's plane. Draw asks the text service for a
 * texture at the pixel size the text covers on screen and sizes the quad from that texture, while
 * GetWorldBox works without a camera from a cached measurement. Both hand their size to Corners,
 * which applies the alignment and the transform.
 */
#include "engine/Render/WorldText.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderSystem.h"

namespace Engine {

Vector2 WorldText::LocalSize() const {
  if (text.empty()) return Vector2{0.f};
  RenderSystem* render = RenderSystem::Current();
  if (!render) return Vector2{0.f};
  // The initial width of -1 forces the first measurement. fontSize is not part of the test because
  // it only scales the result below.
  if (m_MeasuredSize.x < 0 || m_MeasuredText != text || m_MeasuredStyle != style) {
    m_MeasuredText = text;
    m_MeasuredStyle = style;
    m_MeasuredSize = render->Text().Measure(text, k_MeasurePixelSize, style);
  }
  return Vector2(m_MeasuredSize) * (fontSize / static_cast<float>(k_MeasurePixelSize));
}

bool WorldText::Corners(const Vector2& i_Size, Vector3 (&o_Corners)[4]) const {
  if (i_Size.x <= 0.f || i_Size.y <= 0.f) return false;
  const float pivotX =
      alignment == TextAlignment::eLeft ? 0.f : (alignment == TextAlignment::eRight ? 1.f : 0.5f);
  // A text 4 wide spans x from -4 to 0 when right aligned and from -2 to 2 when centred.
  const float x0 = -pivotX * i_Size.x, x1 = x0 + i_Size.x;
  const float y0 = -0.5f * i_Size.y, y1 = y0 + i_Size.y;
  const Transform& t = GetTransform();
  o_Corners[0] = t.TransformPoint({x0, y0, 0.f});
  o_Corners[1] = t.TransformPoint({x1, y0, 0.f});
  o_Corners[2] = t.TransformPoint({x1, y1, 0.f});
  o_Corners[3] = t.TransformPoint({x0, y1, 0.f});
  return true;
}

bool WorldText::GetWorldBox(Vector3& o_Min, Vector3& o_Max) const {
  Vector3 corners[4];
  if (!Corners(LocalSize(), corners)) return false;
  o_Min = o_Max = corners[0];
  for (const Vector3& c : corners) {
    o_Min = glm::min(o_Min, c);
    o_Max = glm::max(o_Max, c);
  }
  return true;
}

void WorldText::Draw(RenderContext& i_Context) {
  if (text.empty() || fontSize <= 0.f) return;
  const CameraView& camera = i_Context.View();
  const Transform& t = GetTransform();
  const float distance = camera.WorldToScreenPoint(t.Position()).z;
  const float scale = std::max(std::abs(t.LossyScale().y), 1e-6f);
  const float covered = fontSize * scale / camera.WorldUnitsPerPixel(distance);
  // With fontSize 1, a scale of 2 and 0.01 world units per pixel, the text covers 200 pixels and
  // is rasterised at 200.
  const int pixelSize = std::clamp(static_cast<int>(std::lround(covered)), k_MinPixelSize, k_MaxPixelSize);
  const TextTexture rendered = i_Context.Text().Render(text, pixelSize, style);
  if (rendered.texture == 0) return;
  // The texture's own size fixes the quad, so the picture maps one to one onto its pixels.
  const Vector2 size = Vector2(rendered.size) * (fontSize / static_cast<float>(pixelSize));
  Vector3 corners[4];
  if (!Corners(size, corners)) return;
  // Corner 0 is the lower left, so it takes v = 1, the bottom row of the picture.
  static constexpr Vector2 k_Uvs[4] = {{0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}, {0.f, 0.f}};
  if (i_Context.AddQuad(corners, FinalColor(Color::White()), k_Uvs)) i_Context.Flush(rendered.texture);
}

}  // namespace Engine
