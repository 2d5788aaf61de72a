#pragma once

#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

// One graphic as the canvas sees it: where it is and what its canvas groups say.
struct GraphicVisit {
  Graphic& graphic;
  const RectNode& node;
  const CanvasGroup::State& group;
};

// Visits the active, enabled graphics of a canvas in drawing order (parents before children,
// siblings in order), laying out each rect once on the way down. Allocation-free.
class CanvasWalker {
 public:
  template <typename F>
  static void Walk(const Canvas& i_Canvas, F&& i_Visit) {
    const GameObject& root = i_Canvas.GetGameObject();
    const CanvasGroup::State group = CanvasGroup::Apply(root, {});
    VisitObject(root, i_Canvas.RootNode(), group, i_Visit);
  }

 private:
  template <typename F>
  static void VisitObject(const GameObject& i_Object, const RectNode& i_Node,
                          const CanvasGroup::State& i_Group, F& i_Visit) {
    const auto& components = i_Object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
      auto* graphic = dynamic_cast<Graphic*>(components[i].get());
      if (graphic && graphic->IsEnabled()) i_Visit(GraphicVisit{*graphic, i_Node, i_Group});
    }
    for (Transform* child : i_Object.GetTransform().Children()) {
      const GameObject& object = child->GetGameObject();
      if (!object.ActiveSelf()) continue;
      const RectNode node = RectTransform::ChildNode(i_Node, RectTransform::LayoutOf(object), *child);
      VisitObject(object, node, CanvasGroup::Apply(object, i_Group), i_Visit);
    }
  }
};

}  // namespace Engine
