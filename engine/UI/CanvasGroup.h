#pragma once

#include "engine/Core/Component.h"

namespace Engine {

// Alpha and interaction for a whole subtree; groups multiply (alpha) and combine (flags)
// through descendants unless a group ignores the ones above it.
class CanvasGroup : public Component {
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined state a subtree sees.
  struct State {
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // Applies the enabled groups on i_Object to the state inherited from above.
  static State Apply(const GameObject& i_Object, State i_Inherited);
  // The combined state at i_Object, walking up to its root.
  static State StateAt(const GameObject& i_Object);
};

}  // namespace Engine
