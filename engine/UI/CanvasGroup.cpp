/*
 * Folds the canvas groups on an object and its ancestors into one alpha and two flags, computed
 * anew on each call and not cached.
 */
#include "engine/UI/CanvasGroup.h"

#include "engine/Core/GameObject.h"

namespace Engine {

CanvasGroup::State CanvasGroup::Apply(const GameObject& i_Object, State i_Inherited) {
  State state = i_Inherited;
  const auto& components = i_Object.Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    const auto* group = dynamic_cast<const CanvasGroup*>(components[i].get());
    if (!group || !group->IsEnabled()) continue;
    // Drops everything gathered so far, including groups earlier on this same object. An inherited
    // alpha of 0.5 and a group of 0.8 give 0.4, or 0.8 with this flag set.
    if (group->ignoreParentGroups) state = State{};
    state.alpha *= group->alpha;
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  return state;
}

CanvasGroup::State CanvasGroup::StateAt(const GameObject& i_Object) {
  // Recurses to the root first, so groups apply from the top down.
  const Transform* parent = i_Object.GetTransform().Parent();
  const State inherited = parent ? StateAt(parent->GetGameObject()) : State{};
  return Apply(i_Object, inherited);
}

}  // namespace Engine
