#include "engine/Render/SpriteRenderer.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Render/RenderSystem.h"

namespace Engine {

SpriteRenderer& SpriteRenderer::AddTo(GameObject& i_Object, std::string_view i_Path, Vector2 i_Size,
                                      int i_SortingOrder) {
  auto* sprite = i_Object.AddComponent<SpriteRenderer>();
  sprite->SetSprite(i_Path);
  sprite->size = i_Size;
  sprite->sortingOrder = i_SortingOrder;
  return *sprite;
}

void SpriteRenderer::SetSprite(std::string_view i_Path, Vector2Int i_RasterSize) {
  // Recolouring sets the same sprite again on every hit: keep the loaded texture then.
  if (i_Path == m_Sprite && i_RasterSize == m_RasterSize) return;
  m_Sprite.assign(i_Path);
  m_RasterSize = i_RasterSize;
  m_Texture = 0;
  m_TextureDevice = nullptr;
  // Resolved and loaded now, while the scene is built, rather than on the first draw.
  Texture();
  MarkBoundsChanged();
}

TextureId SpriteRenderer::Texture() const {
  if (m_Sprite.empty()) return 0;
  RenderSystem* render = RenderSystem::Current();
  if (!render) return 0;
  // Load once per device; a failed load is not retried (its one log line is enough).
  if (m_TextureDevice != &render->Device()) {
    m_TextureDevice = &render->Device();
    m_Texture = render->LoadSprite(m_Sprite, m_RasterSize);
  }
  return m_Texture;
}

Vector2 SpriteRenderer::LocalSize() const {
  if (size) return *size;
  const TextureId texture = Texture();
  if (texture == 0 || pixelsPerUnit <= 0.f) return Vector2{0.f};
  return Vector2(m_TextureDevice->TextureSize(texture)) / pixelsPerUnit;
}

bool SpriteRenderer::Corners(Vector3 (&o_Corners)[4]) const {
  const Vector2 extent = LocalSize();
  if (extent.x <= 0.f || extent.y <= 0.f) return false;
  const Vector2 min = -pivot * extent;
  const Vector2 max = min + extent;
  const Transform& t = GetTransform();
  o_Corners[0] = t.TransformPoint({min.x, min.y, 0.f});
  o_Corners[1] = t.TransformPoint({max.x, min.y, 0.f});
  o_Corners[2] = t.TransformPoint({max.x, max.y, 0.f});
  o_Corners[3] = t.TransformPoint({min.x, max.y, 0.f});
  return true;
}

// The box around the turned quad: its centre, plus the absolute world edges of half the quad.
bool SpriteRenderer::GetWorldBox(Vector3& o_Min, Vector3& o_Max) const {
  const Vector2 extent = LocalSize();
  if (extent.x <= 0.f || extent.y <= 0.f) return false;
  const std::uint64_t stamp = PoseStamp();
  if (stamp == 0 || stamp != m_BoxStamp || extent != m_BoxExtent || pivot != m_BoxPivot) {
    const Vector2 centre = (Vector2{0.5f} - pivot) * extent;
    const Matrix4& m = GetTransform().LocalToWorldMatrix();
    const Vector3 middle{m * Vector4{centre.x, centre.y, 0.f, 1.f}};
    const Vector3 half =
        glm::abs(Vector3{m[0]}) * (0.5f * extent.x) + glm::abs(Vector3{m[1]}) * (0.5f * extent.y);
    m_BoxMin = middle - half;
    m_BoxMax = middle + half;
    m_BoxExtent = extent;
    m_BoxPivot = pivot;
    m_BoxStamp = stamp;
  }
  o_Min = m_BoxMin;
  o_Max = m_BoxMax;
  return true;
}

void SpriteRenderer::Draw(RenderContext& i_Context) {
  Vector3 corners[4];
  if (!Corners(corners)) return;
  const TextureId texture = Texture();
  if (!m_Sprite.empty() && texture == 0) return;  // missing image: drawn as nothing, not a box
  // Image v runs down from the top edge.
  const float u0 = flipX ? 1.f : 0.f, u1 = 1.f - u0;
  const float vTop = flipY ? 1.f : 0.f, vBottom = 1.f - vTop;
  const Vector2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
  if (i_Context.AddQuad(corners, FinalColor(Color::White()), uvs)) i_Context.Flush(texture);
}

}  // namespace Engine
