#pragma once

#include "engine/Core/MathTypes.h"

namespace Popfall {

// The screen as the input layer measures it: pixels, DPI and physical size.
struct ScreenData {
  static constexpr float k_FallbackDPI = 320.f;

  Engine::Vector2Int m_OriginalRes{0, 0};
  float m_OriginalDPI = 0.f;
  float FinalDPI = k_FallbackDPI;
  Engine::Vector2 m_ScreenSizeInch{0.f, 0.f};
  Engine::Vector2 m_ScreenSizeCm{0.f, 0.f};
  Engine::Vector2 m_ScalingVector{1.f, 1.f};
  float m_Scaling = 1.f;

  // i_DeviceDpi is the device's physical DPI, i_ScreenDpi the one the engine reports. A DPI that
  // is not a finite positive number falls back to 320, so conversions never divide by 0 or NaN.
  void Refresh(Engine::Vector2Int i_Resolution, float i_DeviceDpi, float i_ScreenDpi);
  // Pixels to inches.
  Engine::Vector2 ToInches(Engine::Vector2 i_Pixels) const { return i_Pixels / FinalDPI; }
};

}  // namespace Popfall
