#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/MathTypes.h"

namespace Engine {

// Sets the scale factor of the canvas on its object.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.f;                    // constant pixel size
  Vector2 referenceResolution{800.f, 600.f};  // scale with screen size
  float matchWidthOrHeight = 0.f;             // 0 width, 1 height

  float ComputeScaleFactor(Vector2 i_ScreenSize) const;
  // 2^lerp(log2(screen w / ref w), log2(screen h / ref h), match).
  static float ScaleWithScreenSize(Vector2 i_ScreenSize, Vector2 i_Reference, float i_Match);
};

}  // namespace Engine
