#pragma once

#include <memory>
#include <vector>

#include "engine/Render/RenderDevice.h"

namespace Engine {

class Canvas;
class Scene;
class TextRenderer;
class UIDrawContext;

// Draws every root canvas of a scene after the world: world canvases, then camera canvases,
// then overlay canvases, each by sortingOrder, with canvas-group alpha applied.
class UIRenderPass final : public RenderPass {
 public:
  static constexpr int k_Order = 1000;

  // i_Text may be null: texts are then not drawn.
  UIRenderPass(Scene& i_Scene, TextRenderer* i_Text);
  ~UIRenderPass() override;

  int Order() const override { return k_Order; }
  void Draw(RenderDevice& i_Device, Camera* i_MainCamera) override;

  // Graphics asked to draw in the last Draw (subtrees at canvas-group alpha 0 are skipped).
  std::size_t DrawnCount() const { return m_Drawn; }

 private:
  Scene& m_Scene;
  std::unique_ptr<UIDrawContext> m_Context;
  std::vector<Canvas*> m_Canvases;
  std::size_t m_Drawn = 0;
};

}  // namespace Engine
