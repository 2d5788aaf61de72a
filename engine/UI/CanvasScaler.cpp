/*
 * Computes a canvas scale factor, either a fixed one or one that follows the screen size relative
 * to a reference resolution.
 */
#include "engine/UI/CanvasScaler.h"

#include <cmath>

#include "engine/Core/Log.h"

namespace Engine {

float CanvasScaler::ComputeScaleFactor(Vector2 i_ScreenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
  return ScaleWithScreenSize(i_ScreenSize, referenceResolution, matchWidthOrHeight);
}

float CanvasScaler::ScaleWithScreenSize(Vector2 i_ScreenSize, Vector2 i_Reference, float i_Match) {
  // Zero or negative sizes would give the logarithms below no finite value.
  if (i_ScreenSize.x <= 0.f || i_ScreenSize.y <= 0.f || i_Reference.x <= 0.f || i_Reference.y <= 0.f) {
    Log::Warn("CanvasScaler: screen {}x{} or reference {}x{} is not positive; using scale 1", i_ScreenSize.x,
              i_ScreenSize.y, i_Reference.x, i_Reference.y);
    return 1.f;
  }
  // Blending logarithms makes doubling and halving cancel out. A 1600x600 screen against 800x600
  // has logs 1 and 0; a match of 0.5 gives 2^0.5, about 1.41.
  const float widthLog = std::log2(i_ScreenSize.x / i_Reference.x);
  const float heightLog = std::log2(i_ScreenSize.y / i_Reference.y);
  return std::exp2(widthLog + (heightLog - widthLog) * i_Match);
}

}  // namespace Engine
