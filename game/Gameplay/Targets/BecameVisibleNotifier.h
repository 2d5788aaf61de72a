#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Popfall {

// Sits beside a renderer and passes its became-visible notification on to the object that owns
// the picture (the engine tells only the renderer's own object).
class BecameVisibleNotifier : public Engine::Component {
 public:
  Engine::Event<> OnVisible;

  void OnBecameVisible() override { OnVisible.Raise(); }
};

}  // namespace Popfall
