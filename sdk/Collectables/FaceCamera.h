#pragma once

#include "engine/Core/Component.h"

namespace BrindleSDKSlim {

// Keeps its object turned like the main camera.
class FaceCamera : public Engine::Component {
 public:
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void Face();
};

}  // namespace BrindleSDKSlim
