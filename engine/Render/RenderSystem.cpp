#include "engine/Render/RenderSystem.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Render/Camera.h"
#include "engine/Render/CameraView.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/RendererIndex.h"

namespace Engine {
namespace {

std::string& AssetRoot() {
  static std::string s_Root = "assets";
  return s_Root;
}

template <void (Component::*Notify)()>
void NotifyObject(GameObject& i_Object) {
  // By index: a handler may add components.
  const auto& components = i_Object.Components();
  for (std::size_t i = 0; i < components.size(); ++i) (components[i].get()->*Notify)();
}

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderDevice> i_Device)
    : m_OwnedDevice(std::move(i_Device)), m_Device(m_OwnedDevice.get()), m_Text(*m_Device) {}

RenderSystem::RenderSystem(RenderDevice& i_Device) : m_Device(&i_Device), m_Text(i_Device) {}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Current() {
  World* world = World::CurrentOrNull();
  return world ? world->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::SetAssetRoot(std::string i_Root) { AssetRoot() = std::move(i_Root); }

std::string RenderSystem::ResolveAssetPath(const std::string& i_Path) {
  const std::filesystem::path path(i_Path);
  if (path.is_absolute() || AssetRoot().empty()) return i_Path;
  return (std::filesystem::path(AssetRoot()) / path).string();
}

TextureId RenderSystem::LoadSprite(std::string_view i_Path, Vector2Int i_RasterSize) {
  char size[32];
  const int length = std::snprintf(size, sizeof size, "@%dx%d", i_RasterSize.x, i_RasterSize.y);
  m_SpriteKey.assign(i_Path);
  m_SpriteKey.append(size, static_cast<std::size_t>(length));
  if (auto it = m_Sprites.find(m_SpriteKey); it != m_Sprites.end()) return it->second;
  const TextureId texture = m_Device->LoadTexture(ResolveAssetPath(std::string(i_Path)), i_RasterSize);
  m_Sprites.emplace(m_SpriteKey, texture);
  return texture;
}

void RenderSystem::AddPass(RenderPass* i_Pass) {
  if (i_Pass && std::find(m_Passes.begin(), m_Passes.end(), i_Pass) == m_Passes.end())
    m_Passes.push_back(i_Pass);
}

void RenderSystem::RemovePass(RenderPass* i_Pass) {
  m_Passes.erase(std::remove(m_Passes.begin(), m_Passes.end(), i_Pass), m_Passes.end());
}

void RenderSystem::RequestScreenshot(std::string i_Path) { m_ScreenshotPath = std::move(i_Path); }

void RenderSystem::Render(World& i_World) {
  Camera* camera = Camera::Main();
  m_Device->SetFrameRead(HasPendingScreenshot());
  m_Device->BeginFrame(camera ? camera->backgroundColor : Color::Black());
  m_DrawList.clear();
  ++m_Frame;
  // A device without pixels is given no geometry (nor a sorted list) unless a picture is due.
  const bool drawing = m_Device->WantsGeometry() || HasPendingScreenshot();
  if (camera) {
    const CameraView seen(*camera);
    const float reach = glm::length(camera->DrawOffset());
    std::optional<CameraView> offset;
    if (reach > 0.f) offset.emplace(*camera, CameraView::ePose::eDrawn);
    const CameraView& drawn = offset ? *offset : seen;
    CollectRenderers(i_World.GetScene(), seen, drawn, reach);
    UpdateVisibility();
    if (drawing) {
      std::sort(m_DrawList.begin(), m_DrawList.end(), DrawsBefore);
      DrawRenderers(drawn);
    }
  } else {
    UpdateVisibility();
  }
  if (drawing) DrawPasses(camera);
  if (!m_ScreenshotPath.empty()) TakeScreenshot();
  m_Device->EndFrame();
}

void RenderSystem::CollectRenderers(const Scene& i_Scene, const CameraView& i_Seen, const CameraView& i_Drawn,
                                    float i_Reach) {
  // Only renderers the index finds near the view; listed ones are active and enabled, and only
  // another world's are passed over.
  m_Candidates.clear();
  RendererIndex& index = RendererIndex::Instance();
  index.FindNear(i_Seen, m_Candidates, i_Reach);
  for (Renderer* renderer : m_Candidates) {
    if (renderer->m_Scene != &i_Scene) continue;
    Vector3 min{0.f}, max{0.f};
    if (!renderer->GetWorldBox(min, max)) continue;
    index.Recheck(*renderer, min.y);
    const bool seen = i_Seen.IsVisible(min, max);
    if (!seen && (&i_Drawn == &i_Seen || !i_Drawn.IsVisible(min, max))) continue;
    if (seen) renderer->m_SeenFrame = m_Frame;
    renderer->m_DrawSlot = m_DrawList.size();
    // The draw offset lies in the view plane: the distance is the same from either view.
    const float distance = i_Seen.WorldToView((min + max) * 0.5f).z;
    m_DrawList.push_back(
        {renderer, renderer->sortingLayer, renderer->sortingOrder, distance, renderer->m_Sequence});
  }
}

bool RenderSystem::DrawsBefore(const DrawItem& i_A, const DrawItem& i_B) {
  if (i_A.layer != i_B.layer) return i_A.layer < i_B.layer;
  if (i_A.order != i_B.order) return i_A.order < i_B.order;
  if (i_A.distance != i_B.distance) return i_A.distance > i_B.distance;  // far first
  return i_A.sequence < i_B.sequence;
}

void RenderSystem::UpdateVisibility() {
  // Leaving view (or being disabled or destroyed) first, then entering, each in drawing order:
  // only the few that change are sorted, the same way the whole list is when drawn. Entries still
  // seen keep their handle and take this frame's place in the order, so a steady view copies none.
  m_Turned.clear();
  std::size_t kept = 0;
  for (SeenItem& seen : m_Visible) {
    Renderer* renderer = seen.renderer.Get();
    if (!renderer) continue;
    if (renderer->m_SeenFrame != m_Frame) {
      if (renderer->m_IsVisible) m_Turned.push_back(seen.item);
      continue;
    }
    renderer->m_KeptFrame = m_Frame;
    seen.item = m_DrawList[renderer->m_DrawSlot];
    if (&m_Visible[kept] != &seen) m_Visible[kept] = std::move(seen);
    ++kept;
  }
  m_Visible.erase(m_Visible.begin() + static_cast<std::ptrdiff_t>(kept), m_Visible.end());
  std::sort(m_Turned.begin(), m_Turned.end(), DrawsBefore);
  for (const DrawItem& item : m_Turned) {
    item.renderer->m_IsVisible = false;
    NotifyObject<&Component::OnBecameInvisible>(item.renderer->GetGameObject());
  }
  // Only what the camera's pose sees: a renderer drawn through the draw offset alone is not seen.
  for (const DrawItem& item : m_DrawList)
    if (item.renderer->m_SeenFrame == m_Frame && item.renderer->m_KeptFrame != m_Frame)
      m_Visible.push_back({item.renderer, item});
  m_Turned.reserve(m_Visible.capacity());  // grows with the seen list, not in a steady frame
  m_Turned.clear();
  for (const SeenItem& seen : m_Visible)
    if (!seen.item.renderer->m_IsVisible) m_Turned.push_back(seen.item);
  std::sort(m_Turned.begin(), m_Turned.end(), DrawsBefore);
  for (const DrawItem& item : m_Turned) {
    item.renderer->m_IsVisible = true;
    NotifyObject<&Component::OnBecameVisible>(item.renderer->GetGameObject());
  }
}

void RenderSystem::DrawRenderers(const CameraView& i_View) {
  RenderContext context(*m_Device, i_View, m_Text, m_Vertices, m_Indices);
  for (const DrawItem& item : m_DrawList) {
    // A visibility handler may have switched it off in the meantime.
    if (!item.renderer->IsActiveAndEnabled()) continue;
    item.renderer->Draw(context);
    context.Flush(0);  // drops anything a renderer left unflushed
  }
}

void RenderSystem::DrawPasses(Camera* i_Camera) {
  m_SortedPasses.assign(m_Passes.begin(), m_Passes.end());
  // Insertion sort: stable (registration order for equal Order) and allocation-free.
  for (std::size_t i = 1; i < m_SortedPasses.size(); ++i) {
    RenderPass* pass = m_SortedPasses[i];
    std::size_t j = i;
    for (; j > 0 && m_SortedPasses[j - 1]->Order() > pass->Order(); --j)
      m_SortedPasses[j] = m_SortedPasses[j - 1];
    m_SortedPasses[j] = pass;
  }
  for (RenderPass* pass : m_SortedPasses) {
    m_Device->SetClipRect(std::nullopt);
    pass->Draw(*m_Device, i_Camera);
  }
  m_Device->SetClipRect(std::nullopt);
}

void RenderSystem::TakeScreenshot() {
  m_LastScreenshotOk = m_Device->SavePng(m_ScreenshotPath);
  if (m_LastScreenshotOk) Log::Info("render: screenshot written to '{}'", m_ScreenshotPath);
  m_ScreenshotPath.clear();
}

}  // namespace Engine
