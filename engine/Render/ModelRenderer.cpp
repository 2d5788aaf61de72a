/*
 * Turns a flat model's polygons into triangle fans, projected to pixels and handed to the render
 * context. Texture ids are looked up per device into an array parallel to the model's parts, when
 * a model is set if a render system exists, and otherwise on the first draw. Parts are submitted
 * in list order, which is also their stacking order, and the world box uses the same transform and
 * depth as the drawing.
 */
#include "engine/Render/ModelRenderer.h"

#include "engine/Core/GameObject.h"
#include "engine/Render/RenderSystem.h"

namespace Engine {

void ModelRenderer::SetModel(std::shared_ptr<const Model> i_Model) {
  m_Model = std::move(i_Model);
  // Forgetting the device makes the next ResolveTextures rebuild even on the same device;
  // otherwise m_Textures would keep the ids and length of the former model.
  m_TextureDevice = nullptr;
  // Resolved and loaded now, while the scene is built, rather than on the first draw.
  if (RenderSystem* render = RenderSystem::Current(); render && m_Model) ResolveTextures(render->Device());
}

// Needs a non-null m_Model, which both callers check first. An image that loads as 0 is not tried
// again until the model or the device changes.
void ModelRenderer::ResolveTextures(RenderDevice& i_Device) {
  if (m_TextureDevice == &i_Device) return;
  m_TextureDevice = &i_Device;
  m_Textures.assign(m_Model->parts.size(), 0);
  for (std::size_t i = 0; i < m_Model->parts.size(); ++i) {
    const std::string& path = m_Model->parts[i].texture;
    if (!path.empty()) m_Textures[i] = i_Device.LoadTexture(RenderSystem::ResolveAssetPath(path));
  }
}

Color ModelRenderer::PartColor(const ModelPart& i_Part) const {
  const bool hasMaterial =
      i_Part.material >= 0 && static_cast<std::size_t>(i_Part.material) < materials.size();
  return FinalColor(hasMaterial ? materials[static_cast<std::size_t>(i_Part.material)] : i_Part.color);
}

bool ModelRenderer::GetWorldBox(Vector3& o_Min, Vector3& o_Max) const {
  if (!m_Model) return false;
  const Transform& t = GetTransform();
  bool any = false;
  for (const ModelPart& part : m_Model->parts) {
    for (const Vector2& p : part.points) {
      const Vector3 w = t.TransformPoint({p.x, p.y, part.depth});
      // The first point seeds both corners, so the values passed in are never mixed in; without
      // points they stay untouched.
      o_Min = any ? glm::min(o_Min, w) : w;
      o_Max = any ? glm::max(o_Max, w) : w;
      any = true;
    }
  }
  return any;
}

void ModelRenderer::Draw(RenderContext& i_Context) {
  if (!m_Model) return;
  ResolveTextures(i_Context.Device());
  const Transform& t = GetTransform();
  for (std::size_t i = 0; i < m_Model->parts.size(); ++i) {
    const ModelPart& part = m_Model->parts[i];
    if (part.points.size() < 3) continue;
    const TextureId texture = m_Textures[i];
    if (!part.texture.empty() && texture == 0) continue;
    // Consecutive untextured parts share a draw call; a textured part needs its own.
    if (texture != 0) i_Context.Flush(0);
    Vector2 lo = part.points[0], hi = part.points[0];
    for (const Vector2& p : part.points) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    // The floor keeps a part without width or height from dividing by zero below.
    const Vector2 span = glm::max(hi - lo, Vector2{1e-6f});
    const Color colour = PartColor(part);
    const int first = i_Context.PendingVertexCount();
    bool drawable = true;
    for (const Vector2& p : part.points) {
      Vector2 pixel;
      // Project stands left of the && so that it still runs for the points after a failed one.
      drawable = i_Context.Project(t.TransformPoint({p.x, p.y, part.depth}), pixel) && drawable;
      // v runs downwards: with y from 2 to 6, a point at 5 gets 1 - 3/4 = 0.25.
      const Vector2 uv{(p.x - lo.x) / span.x, 1.f - (p.y - lo.y) / span.y};
      i_Context.AddVertex(pixel, colour, uv);
    }
    if (!drawable) {
      // Before the near plane: leave the part's vertices unreferenced.
      continue;
    }
    // A fan around the first point, which is why parts must be convex: five points give (0,1,2),
    // (0,2,3) and (0,3,4).
    for (int k = 1; k + 1 < static_cast<int>(part.points.size()); ++k)
      i_Context.AddTriangle(first, first + k, first + k + 1);
    if (texture != 0) i_Context.Flush(texture);
  }
  i_Context.Flush(0);
}

}  // namespace Engine
