#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Renderer.h"

namespace Engine {

class Material;
struct Mesh;

// Draws the mesh of the object's MeshFilter with a material: its colour and main texture, the
// texture moved by the material's main-texture offset and repeated beyond 0..1.
class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Material> sharedMaterial;

  bool GetWorldBox(Vector3& o_Min, Vector3& o_Max) const override;
  void Draw(RenderContext& i_Context) override;

 private:
  const Mesh* GetMesh() const;
  TextureId Texture(RenderDevice& i_Device);

  struct CutVertex {
    Vector3 position;
    Vector2 uv;
  };
  void DrawTriangle(RenderContext& i_Context, const CutVertex (&i_Triangle)[3], const Color& i_Color);
  void Clip(int i_Axis, float i_Bound, bool i_KeepAbove);
  void DrawPiece(RenderContext& i_Context, Vector2 i_Tile, const Color& i_Color);

  // The piece of a triangle being cut along the texture's repeat lines; reused each draw.
  std::vector<CutVertex> m_Polygon, m_Clipped;

  std::string m_TexturePath;  // what m_Texture was loaded from
  TextureId m_Texture = 0;
  const RenderDevice* m_TextureDevice = nullptr;
};

}  // namespace Engine
