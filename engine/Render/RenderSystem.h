#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Core/World.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Render/TextRenderer.h"

namespace Engine {

class Camera;
class CameraView;
class Renderer;

// Draws the scene each frame: clears to the main camera's background, draws every active,
// enabled Renderer in view (found near the view through the RendererIndex, culled by its world
// box, through the camera's view taken once a frame; a device that wants no geometry gets none unless a
// screenshot is due) sorted by (sorting layer, sorting order, distance along the view far first), then every
// registered RenderPass by Order(), then ends the frame. Also raises the renderers' became-visible /
// became-invisible notifications against the main camera.
class RenderSystem final : public WorldSystem {
 public:
  explicit RenderSystem(std::unique_ptr<RenderDevice> i_Device);  // owns
  explicit RenderSystem(RenderDevice& i_Device);                  // borrows
  ~RenderSystem() override;

  // The current world's render system, or null.
  static RenderSystem* Current();

  // Relative art paths (sprites) resolve against this folder; the platform layer sets it to the
  // assets root. Absolute paths are used as they are.
  static void SetAssetRoot(std::string i_Root);
  static std::string ResolveAssetPath(const std::string& i_Path);

  RenderDevice& Device() const { return *m_Device; }
  // The device texture of a sprite file (resolved against the asset root) at that raster size,
  // loaded on first use and then found again without allocating; 0 when it cannot be loaded
  // (logged once).
  TextureId LoadSprite(std::string_view i_Path, Vector2Int i_RasterSize);
  TextRenderer& Text() { return m_Text; }

  // Passes are not owned; remove one before it dies. Adding twice is ignored.
  void AddPass(RenderPass* i_Pass);
  void RemovePass(RenderPass* i_Pass);

  // Writes the next finished frame as PNG (one log line on failure).
  void RequestScreenshot(std::string i_Path);
  bool HasPendingScreenshot() const { return !m_ScreenshotPath.empty(); }
  bool LastScreenshotSucceeded() const { return m_LastScreenshotOk; }

  void Render(World& i_World) override;

  // Renderers in view and drawn in the last frame.
  std::size_t DrawnCount() const { return m_DrawList.size(); }
  // Renderers the index found near the view in the last frame, and so tested against it.
  std::size_t ExaminedCount() const { return m_Candidates.size(); }

 private:
  struct DrawItem {
    Renderer* renderer;
    int layer;
    int order;
    float distance;
    std::uint64_t sequence;  // creation order, keeps the sort deterministic
  };
  // Drawing order: sorting layer, sorting order, distance (far first), creation.
  static bool DrawsBefore(const DrawItem& i_A, const DrawItem& i_B);
  struct SeenItem {
    Ref<Renderer> renderer;
    DrawItem item;  // its place in the drawing order of the frame it was seen in
  };
  // Seen by i_Seen (visibility events) or drawn by i_Drawn; the same view when the camera has no
  // draw offset.
  void CollectRenderers(const Scene& i_Scene, const CameraView& i_Seen, const CameraView& i_Drawn,
                        float i_Reach);
  void UpdateVisibility();
  void DrawRenderers(const CameraView& i_View);
  void DrawPasses(Camera* i_Camera);
  void TakeScreenshot();

  std::unique_ptr<RenderDevice> m_OwnedDevice;
  RenderDevice* m_Device;
  TextRenderer m_Text;
  std::vector<RenderPass*> m_Passes;
  std::vector<RenderPass*> m_SortedPasses;
  std::vector<Renderer*> m_Candidates;                   // what the index finds near the view
  std::vector<DrawItem> m_DrawList;                      // sorted only when drawn
  std::vector<SeenItem> m_Visible;                       // renderers seen by the main camera last frame
  std::vector<DrawItem> m_Turned;                        // those whose visibility changes this frame
  std::unordered_map<std::string, TextureId> m_Sprites;  // by "path@WxH"
  std::string m_SpriteKey;                               // reused lookup key
  std::vector<RenderVertex> m_Vertices;
  std::vector<int> m_Indices;
  std::string m_ScreenshotPath;
  bool m_LastScreenshotOk = false;
  long m_Frame = 0;
};

}  // namespace Engine
