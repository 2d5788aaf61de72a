#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/TransformWatcher.h"
#include "engine/Math/Bounds.h"
#include "engine/Math/Color.h"
#include "engine/Render/CameraView.h"
#include "engine/Render/RenderDevice.h"

namespace Engine {

class RendererIndex;
class Scene;
class TextRenderer;

// What a renderer draws with during one frame: the device, the camera view it is seen through and
// shared scratch buffers (kept by the render system, so drawing does not allocate once warm).
class RenderContext {
 public:
  RenderContext(RenderDevice& i_Device, const CameraView& i_View, TextRenderer& i_Text,
                std::vector<RenderVertex>& i_Vertices, std::vector<int>& i_Indices)
      : m_Device(i_Device), m_View(i_View), m_Text(i_Text), m_Vertices(i_Vertices), m_Indices(i_Indices) {}

  RenderDevice& Device() const { return m_Device; }
  const CameraView& View() const { return m_View; }
  TextRenderer& Text() const { return m_Text; }

  // World point to device pixels; false when it lies before the near plane (not drawable).
  bool Project(const Vector3& i_World, Vector2& o_Pixel) const;

  // Adds a vertex to the pending batch and returns its index.
  int AddVertex(const Vector2& i_Pixel, const Color& i_Color, const Vector2& i_Uv = Vector2{0.f});
  void AddTriangle(int i_A, int i_B, int i_C);
  // Projects the four corners (in order around the quad) and adds two triangles; false (and
  // nothing added) when a corner lies before the near plane.
  bool AddQuad(const Vector3 (&i_Corners)[4], const Color& i_Color, const Vector2 (&i_Uvs)[4]);
  int PendingVertexCount() const { return static_cast<int>(m_Vertices.size()); }
  // Draws the pending batch with the texture (0 = untextured) and empties it.
  void Flush(TextureId i_Texture);

 private:
  RenderDevice& m_Device;
  const CameraView& m_View;
  TextRenderer& m_Text;
  std::vector<RenderVertex>& m_Vertices;
  std::vector<int>& m_Indices;
};

// Base of everything drawn in the world. Drawn by the RenderSystem when active and enabled,
// sorted by (sortingLayer, sortingOrder, distance along the view far first).
//
// Culling finds renderers through a spatial index over their world boxes. A renderer whose
// BoundsFollowTransform() holds is placed once and found again only near the view; it moves in
// the index when its transform (or an ancestor) moves, and when it calls MarkBoundsChanged()
// because something else its box depends on changed. The others are looked at every frame.
class Renderer : public Component, private TransformWatcher {
 public:
  Renderer();
  ~Renderer() override;

  // Multiplies the renderer's own colours.
  Color color = Color::White();
  // When set, replaces the base colour of everything the renderer draws (then tinted by color).
  std::optional<Color> colorOverride;
  int sortingLayer = 0;
  int sortingOrder = 0;

  // World-space axis-aligned box of what is drawn; false when there is nothing to draw. For a
  // renderer whose box follows its transform, having nothing to draw must not depend on the
  // transform: the index stops listening to its moves until MarkBoundsChanged().
  virtual bool GetWorldBox(Vector3& o_Min, Vector3& o_Max) const = 0;
  Bounds GetBounds() const;
  virtual void Draw(RenderContext& i_Context) = 0;

  // Whether the world box changes only with the transform and with MarkBoundsChanged(); read
  // whenever the renderer is placed in the index. Renderers whose box follows their own state
  // every frame (trails, text, meshes) keep false.
  virtual bool BoundsFollowTransform() const { return false; }
  // Tells the culling index that the world box changed other than by a move: a sprite's size,
  // pivot or pixels per unit set on an enabled renderer, a new image, particles born.
  void MarkBoundsChanged();

  // Seen by the main camera in the last rendered frame.
  bool IsVisible() const { return m_IsVisible; }

  // Enabled renderers (active in the hierarchy) of every world, in no set order: what the render
  // system draws from, instead of searching every component for renderers.
  static const std::vector<Renderer*>& Enabled();

  // Subclasses that override these call them.
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // i_Base through the override, then the tint.
  Color FinalColor(const Color& i_Base) const { return colorOverride.value_or(i_Base) * color; }
  // Changes whenever the world pose may have changed since it was last read; 0 while the renderer
  // is not listed, when its moves go unheard and nothing read from the pose may be kept.
  std::uint64_t PoseStamp() const { return m_EnabledIndex >= 0 ? m_PoseStamp : 0; }

 private:
  friend class RenderSystem;
  friend class RendererIndex;
  void Unlist();
  void OnWorldPoseStale() override;

  long m_EnabledIndex = -1;        // place in Enabled(), -1 when not listed
  std::uint64_t m_PoseStamp = 1;   // never 0, which stands for not listed
  const Scene* m_Scene = nullptr;  // its object's scene, kept while listed
  bool m_IsVisible = false;
  long m_SeenFrame = -1;     // last frame the main camera saw it
  std::uint64_t m_Sequence;  // creation order: the draw order of otherwise equal renderers
  // The render system's bookkeeping for the frame: its place in the draw list, and the last frame
  // its entry in the seen list was carried over.
  std::size_t m_DrawSlot = 0;
  long m_KeptFrame = -1;

  // Its place in the culling index (kept by RendererIndex).
  enum class eIndexPlace : unsigned char { None, Hidden, Loose, Band };
  eIndexPlace m_IndexPlace = eIndexPlace::None;
  long m_IndexBand = 0;
  std::size_t m_IndexSlot = 0;
  long m_StaleSlot = -1;             // place in the index's stale list, -1 when up to date
  bool m_IndexFollowsState = false;  // last placed while its box followed more than its transform
};

}  // namespace Engine
