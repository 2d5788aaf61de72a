/*
 * Picks a banner height from the screen's height and density, then converts it to pixels or canvas
 * units.
 */
#include "sdk/Ads/Banner/BannerSize.h"

#include <cmath>

#include "engine/Input/Screen.h"
#include "engine/UI/Canvas.h"

namespace BrindleSDKSlim {

float BannerSize::Density(float i_Dpi) { return (i_Dpi > 0.f ? i_Dpi : 160.f) / 160.f; }

float BannerSize::AdaptiveBannerHeightDp(int i_ScreenHeight, float i_Dpi) {
  const float density = Density(i_Dpi);
  const float height = static_cast<float>(i_ScreenHeight);
  // At 320 dpi the density is 2, so 1600 pixels exceed 1440 and give 90, or 180 pixels; exactly
  // 1440 gives 50.
  if (height > 720.f * density) return 90.f;
  if (height > 400.f * density) return 50.f;
  return 32.f;
}

int BannerSize::StandardBannerPixels(int i_ScreenHeight, float i_Dpi) {
  const double pixels = static_cast<double>(Density(i_Dpi)) * AdaptiveBannerHeightDp(i_ScreenHeight, i_Dpi);
  return static_cast<int>(std::nearbyint(pixels));  // the default rounding: ties to even
}

float BannerSize::HeightOnCanvas(const Engine::Canvas* i_Canvas) {
  const float dpi = Engine::Screen::Dpi();
  const float pixels = AdaptiveBannerHeightDp(Engine::Screen::Height(), dpi) * Density(dpi);
  const float scale = i_Canvas ? i_Canvas->ScaleFactor() : 1.f;
  // Not rounded to whole pixels, unlike StandardBannerPixels.
  return pixels / (scale > 0.f ? scale : 1.f);
}

}  // namespace BrindleSDKSlim
