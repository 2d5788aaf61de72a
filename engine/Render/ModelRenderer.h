#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Renderer.h"

namespace Engine {

// One layer of a model: a convex polygon in the object's local x-y plane (either winding),
// filled with a colour or with an image stretched over the polygon's bounding box.
struct ModelPart {
  std::vector<Vector2> points;
  Color color = Color::White();
  int material = -1;    // index into the renderer's materials; replaces color when in range
  std::string texture;  // optional image path (relative to the render asset root)
  float depth = 0.f;    // local z
};

// A flat model drawn part by part in order (later parts on top). Shared by every renderer
// showing the same model.
struct Model {
  std::vector<ModelPart> parts;
};

class ModelRenderer : public Renderer {
 public:
  // Colours by material index, as a model's parts refer to them.
  std::vector<Color> materials;

  void SetModel(std::shared_ptr<const Model> i_Model);
  const std::shared_ptr<const Model>& GetModel() const { return m_Model; }

  bool GetWorldBox(Vector3& o_Min, Vector3& o_Max) const override;
  void Draw(RenderContext& i_Context) override;

 private:
  void ResolveTextures(RenderDevice& i_Device);
  Color PartColor(const ModelPart& i_Part) const;

  std::shared_ptr<const Model> m_Model;
  std::vector<TextureId> m_Textures;  // per part, for the device below
  const RenderDevice* m_TextureDevice = nullptr;
};

}  // namespace Engine
