#pragma once

#include "engine/Core/Component.h"
#include "engine/UI/PointerHandlers.h"

namespace Popfall {

// The invisible full-screen input area: a raycast target on the lowest canvas whose presses are
// the game's touches, so UI buttons drawn above it take their touches first.
class InputPanel : public Engine::Component,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler {
 public:
  void OnPointerDown(Engine::PointerEventData& io_Data) override;
  void OnPointerUp(Engine::PointerEventData& io_Data) override;
};

}  // namespace Popfall
