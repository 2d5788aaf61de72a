/*
 * Batches projected geometry for the device and keeps the shared list of enabled renderers in step
 * with the culling index. OnEnable lists a renderer, watches its transform and adds it to the
 * index; OnDisable and the destructor both undo this through Unlist. In between, moves and bounds
 * changes only mark the index entry stale.
 */
#include "engine/Render/Renderer.h"

#include "engine/Core/GameObject.h"
#include "engine/Render/RendererIndex.h"

namespace Engine {

namespace {

std::vector<Renderer*>& EnabledRenderers() {
  static std::vector<Renderer*> s_Renderers;
  return s_Renderers;
}

std::uint64_t g_RenderersMade = 0;

}  // namespace

bool RenderContext::Project(const Vector3& i_World, Vector2& o_Pixel) const {
  const Vector3 p = m_View.WorldToDevicePoint(i_World);
  o_Pixel = {p.x, p.y};
  // The pixel is written even when the result is false; an orthographic view skips the near-plane
  // test.
  return m_View.Orthographic() || p.z >= m_View.NearClipPlane();
}

int RenderContext::AddVertex(const Vector2& i_Pixel, const Color& i_Color, const Vector2& i_Uv) {
  m_Vertices.push_back(RenderVertex{i_Pixel, i_Color, i_Uv});
  return static_cast<int>(m_Vertices.size()) - 1;
}

void RenderContext::AddTriangle(int i_A, int i_B, int i_C) {
  m_Indices.push_back(i_A);
  m_Indices.push_back(i_B);
  m_Indices.push_back(i_C);
}

bool RenderContext::AddQuad(const Vector3 (&i_Corners)[4], const Color& i_Color, const Vector2 (&i_Uvs)[4]) {
  Vector2 pixels[4];
  // Every corner is projected before any vertex is added, so a failing one leaves the batch
  // untouched.
  for (int i = 0; i < 4; ++i)
    if (!Project(i_Corners[i], pixels[i])) return false;
  const int first = AddVertex(pixels[0], i_Color, i_Uvs[0]);
  for (int i = 1; i < 4; ++i) AddVertex(pixels[i], i_Color, i_Uvs[i]);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
  return true;
}

void RenderContext::Flush(TextureId i_Texture) {
  // Vertices that no triangle uses are dropped undrawn.
  if (!m_Indices.empty()) m_Device.DrawGeometry(i_Texture, m_Vertices, m_Indices);
  m_Vertices.clear();
  m_Indices.clear();
}

Renderer::Renderer() : m_Sequence(g_RenderersMade++) {}

Renderer::~Renderer() { Unlist(); }

const std::vector<Renderer*>& Renderer::Enabled() { return EnabledRenderers(); }

void Renderer::OnEnable() {
  // A second enable must not list it twice, since only one index is remembered.
  if (m_EnabledIndex >= 0) return;
  ++m_PoseStamp;  // it may have moved unheard while off
  m_Scene = &GetGameObject().GetScene();
  m_EnabledIndex = static_cast<long>(EnabledRenderers().size());
  EnabledRenderers().push_back(this);
  Watch(GetTransform());
  RendererIndex::Instance().Add(*this);
}

void Renderer::MarkBoundsChanged() { RendererIndex::Instance().MarkStale(*this); }

void Renderer::OnWorldPoseStale() {
  ++m_PoseStamp;
  RendererIndex::Instance().MarkStale(*this);
}

void Renderer::OnDisable() { Unlist(); }

// The last renderer takes the leaving one's place: constant time for pools that switch many.
void Renderer::Unlist() {
  if (m_EnabledIndex < 0) return;
  RendererIndex::Instance().Remove(*this);
  Unwatch(GetTransform());
  std::vector<Renderer*>& renderers = EnabledRenderers();
  // With A, B, C listed and A leaving, C moves to slot 0 and the list becomes C, B.
  Renderer* last = renderers.back();
  renderers[static_cast<std::size_t>(m_EnabledIndex)] = last;
  last->m_EnabledIndex = m_EnabledIndex;
  renderers.pop_back();
  // Must follow the swap: when the leaving renderer is itself the last, the swap writes its old
  // index back.
  m_EnabledIndex = -1;
}

Bounds Renderer::GetBounds() const {
  Vector3 min{0.f}, max{0.f};
  if (!GetWorldBox(min, max)) return Bounds(GetTransform().Position(), Vector3{0.f});
  return Bounds::FromMinMax(min, max);
}

}  // namespace Engine
