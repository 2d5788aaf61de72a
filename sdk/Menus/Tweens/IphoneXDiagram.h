#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace BrindleSDKSlim {

// Shows its canvas (an overlay drawn for one screen shape) only while the screen's height to
// width ratio, to two decimals, is that of the tall notched phones.
class IphoneXDiagram : public Engine::Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Canvas> Canvas;  // the first on this object or below it
  float IphoneXAspectRatio = 2.165333f;
};

}  // namespace BrindleSDKSlim
