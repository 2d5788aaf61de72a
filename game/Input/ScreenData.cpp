/*
 * Derives the usable DPI and the physical screen size from raw readings.
 */
#include "game/Input/ScreenData.h"

#include <cmath>

namespace Popfall {

namespace {

bool IsUsableDpi(float i_Dpi) { return std::isfinite(i_Dpi) && i_Dpi > 0.f; }

}  // namespace

void ScreenData::Refresh(Engine::Vector2Int i_Resolution, float i_DeviceDpi, float i_ScreenDpi) {
  m_OriginalRes = i_Resolution;
  m_OriginalDPI = i_DeviceDpi;
  const float scaled = i_ScreenDpi / m_Scaling;
  // Either DPI being unusable selects the fallback. At 320, a width of 1080 pixels becomes 3.375
  // inches or about 8.57 cm.
  FinalDPI = IsUsableDpi(i_DeviceDpi) && IsUsableDpi(scaled) ? scaled : k_FallbackDPI;
  m_ScreenSizeInch = Engine::Vector2(i_Resolution) / FinalDPI;
  m_ScreenSizeCm = m_ScreenSizeInch * 2.54f;
}

}  // namespace Popfall
