#include "engine/Render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/RenderSystem.h"

namespace Engine {

namespace {

// A triangle whose texture repeats more often than this is left out rather than cut apart.
constexpr int k_MaxTiles = 256;

}  // namespace

const Mesh* MeshRenderer::GetMesh() const {
  const MeshFilter* filter = GetGameObject().GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh.get() : nullptr;
}

TextureId MeshRenderer::Texture(RenderDevice& i_Device) {
  const std::string& path = sharedMaterial->mainTexture;
  if (path.empty()) return 0;
  // Load once per device and path; a failed load is not retried (its one log line is enough).
  if (m_TextureDevice != &i_Device || m_TexturePath != path) {
    m_TextureDevice = &i_Device;
    m_TexturePath = path;
    m_Texture = i_Device.LoadTexture(RenderSystem::ResolveAssetPath(path));
  }
  return m_Texture;
}

bool MeshRenderer::GetWorldBox(Vector3& o_Min, Vector3& o_Max) const {
  const Mesh* mesh = GetMesh();
  if (!mesh || mesh->vertices.empty()) return false;
  const Transform& t = GetTransform();
  o_Min = o_Max = t.TransformPoint(mesh->vertices.front());
  for (const Vector3& v : mesh->vertices) {
    const Vector3 w = t.TransformPoint(v);
    o_Min = glm::min(o_Min, w);
    o_Max = glm::max(o_Max, w);
  }
  return true;
}

// Keeps the part of the polygon on one side of the line uv[i_Axis] = i_Bound.
void MeshRenderer::Clip(int i_Axis, float i_Bound, bool i_KeepAbove) {
  const auto inside = [&](const CutVertex& i_V) {
    return i_KeepAbove ? i_V.uv[i_Axis] >= i_Bound : i_V.uv[i_Axis] <= i_Bound;
  };
  m_Clipped.clear();
  for (std::size_t i = 0; i < m_Polygon.size(); ++i) {
    const CutVertex& a = m_Polygon[i];
    const CutVertex& b = m_Polygon[(i + 1) % m_Polygon.size()];
    if (inside(a)) m_Clipped.push_back(a);
    if (inside(a) == inside(b)) continue;
    const float t = (i_Bound - a.uv[i_Axis]) / (b.uv[i_Axis] - a.uv[i_Axis]);
    m_Clipped.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
  }
  std::swap(m_Polygon, m_Clipped);
}

// Devices take coordinates in 0..1 only: the triangle is cut along the repeat lines and each
// piece is drawn with its coordinates moved back into 0..1.
void MeshRenderer::DrawTriangle(RenderContext& i_Context, const CutVertex (&i_Triangle)[3],
                                const Color& i_Color) {
  Vector2 low = i_Triangle[0].uv, high = low;
  for (const CutVertex& v : i_Triangle) {
    Vector2 pixel;
    if (!i_Context.Project(v.position, pixel))
      return;  // then its pieces, which lie inside it, would fail too
    low = glm::min(low, v.uv);
    high = glm::max(high, v.uv);
  }
  const int u0 = static_cast<int>(std::floor(low.x)), v0 = static_cast<int>(std::floor(low.y));
  const int u1 = std::max(u0 + 1, static_cast<int>(std::ceil(high.x)));
  const int v1 = std::max(v0 + 1, static_cast<int>(std::ceil(high.y)));
  if (static_cast<long long>(u1 - u0) * (v1 - v0) > k_MaxTiles) return;
  for (int u = u0; u < u1; ++u) {
    for (int v = v0; v < v1; ++v) {
      m_Polygon.assign(std::begin(i_Triangle), std::end(i_Triangle));
      Clip(0, static_cast<float>(u), true);
      Clip(0, static_cast<float>(u + 1), false);
      Clip(1, static_cast<float>(v), true);
      Clip(1, static_cast<float>(v + 1), false);
      if (m_Polygon.size() < 3) continue;
      DrawPiece(i_Context, Vector2(static_cast<float>(u), static_cast<float>(v)), i_Color);
    }
  }
}

void MeshRenderer::DrawPiece(RenderContext& i_Context, Vector2 i_Tile, const Color& i_Color) {
  const int first = i_Context.PendingVertexCount();
  for (const CutVertex& v : m_Polygon) {
    Vector2 pixel;
    i_Context.Project(v.position, pixel);
    const Vector2 uv = glm::clamp(v.uv - i_Tile, Vector2{0.f}, Vector2{1.f});
    i_Context.AddVertex(pixel, i_Color, {uv.x, 1.f - uv.y});  // devices count v down from the top
  }
  for (int i = 2; i < static_cast<int>(m_Polygon.size()); ++i)
    i_Context.AddTriangle(first, first + i - 1, first + i);
}

void MeshRenderer::Draw(RenderContext& i_Context) {
  const Mesh* mesh = GetMesh();
  if (!mesh || !sharedMaterial) return;
  const TextureId texture = Texture(i_Context.Device());
  if (!sharedMaterial->mainTexture.empty() && texture == 0) return;  // missing image: drawn as nothing
  const Color color = FinalColor(sharedMaterial->color);
  const Vector2 offset = sharedMaterial->GetTextureOffset(Material::k_MainTexture);
  const Transform& t = GetTransform();
  const int vertexCount = static_cast<int>(mesh->vertices.size());
  for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
    CutVertex triangle[3];
    bool valid = true;
    for (int k = 0; k < 3; ++k) {
      const int index = mesh->triangles[i + static_cast<std::size_t>(k)];
      valid = valid && index >= 0 && index < vertexCount;
      if (!valid) break;
      const auto at = static_cast<std::size_t>(index);
      const Vector2 uv = at < mesh->uv.size() ? mesh->uv[at] : Vector2{0.f};
      triangle[k] = {t.TransformPoint(mesh->vertices[at]), uv + offset};
    }
    if (valid) DrawTriangle(i_Context, triangle, color);
  }
  i_Context.Flush(texture);
}

}  // namespace Engine
