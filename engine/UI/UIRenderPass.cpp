/*
 * Draws the scene's UI by walking each root canvas and letting its graphics draw through one
 * shared UIDrawContext. The context must begin the frame first, then each canvas, since graphics
 * rely on the mapping set there.
 */
#include "engine/UI/UIRenderPass.h"

#include "engine/UI/internal/CanvasWalker.h"
#include "engine/UI/internal/UIDrawContext.h"

namespace Engine {

UIRenderPass::UIRenderPass(Scene& i_Scene, TextRenderer* i_Text)
    : m_Scene(i_Scene), m_Context(std::make_unique<UIDrawContext>(i_Text)) {}

UIRenderPass::~UIRenderPass() = default;

void UIRenderPass::Draw(RenderDevice& i_Device, Camera* i_MainCamera) {
  m_Drawn = 0;
  m_Context->Begin(i_Device);
  Canvas::CollectRootCanvases(m_Scene, m_Canvases);
  for (Canvas* canvas : m_Canvases) {
    // A canvas that cannot be mapped is skipped without stopping the others.
    if (!m_Context->BeginCanvas(*canvas, i_MainCamera)) continue;
    CanvasWalker::Walk(*canvas, [&](const GraphicVisit& i_Visit) {
      if (i_Visit.group.alpha <= 0.f) return;
      i_Visit.graphic.Draw(*m_Context, i_Visit.node, i_Visit.group.alpha);
      ++m_Drawn;
    });
  }
}

}  // namespace Engine
