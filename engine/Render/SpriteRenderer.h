#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Render/Renderer.h"

namespace Engine {

// An image (SVG or PNG) drawn as a quad in the object's local x-y plane, through the camera,
// with the transform's position, rotation and scale. Without an image it draws a plain quad of
// the given size in its colour.
class SpriteRenderer : public Renderer {
 public:
  // Adds a sprite renderer showing i_Path at i_Size world units, drawn in i_SortingOrder.
  static SpriteRenderer& AddTo(GameObject& i_Object, std::string_view i_Path, Vector2 i_Size,
                               int i_SortingOrder);

  float pixelsPerUnit = 100.f;
  std::optional<Vector2> size;  // world units; else the image's pixels / pixelsPerUnit
  Vector2 pivot{0.5f, 0.5f};    // 0..1 inside the quad, (0,0) bottom-left
  bool flipX = false;
  bool flipY = false;

  // Relative paths resolve against the render asset root. SVGs raster at i_RasterSize
  // (0 = the file's own size).
  void SetSprite(std::string_view i_Path, Vector2Int i_RasterSize = {0, 0});
  const std::string& Sprite() const { return m_Sprite; }

  // The quad's size in world units before the transform's scale (0 when nothing to draw).
  Vector2 LocalSize() const;

  // Its box changes with the transform and the image; size, pivot or pixelsPerUnit set on an
  // enabled sprite are announced with MarkBoundsChanged().
  bool BoundsFollowTransform() const override { return true; }
  bool GetWorldBox(Vector3& o_Min, Vector3& o_Max) const override;
  void Draw(RenderContext& i_Context) override;

 private:
  TextureId Texture() const;  // loaded on first use through the current render device
  bool Corners(Vector3 (&o_Corners)[4]) const;

  std::string m_Sprite;
  Vector2Int m_RasterSize{0};
  // The last world box, kept while the pose stamp, size and pivot it was made from hold: an
  // unmoved sprite is culled without touching its matrix.
  mutable Vector3 m_BoxMin{0.f};
  mutable Vector3 m_BoxMax{0.f};
  mutable Vector2 m_BoxExtent{0.f};
  mutable Vector2 m_BoxPivot{0.f};
  mutable std::uint64_t m_BoxStamp = 0;
  mutable TextureId m_Texture = 0;
  mutable const RenderDevice* m_TextureDevice = nullptr;
};

}  // namespace Engine
