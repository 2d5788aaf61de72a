#pragma once

namespace Engine {
class Canvas;
}

namespace BrindleSDKSlim {

// The banner's size rules. Density is dpi / 160 (a screen that reports no dpi counts as 160).
class BannerSize {
 public:
  static float Density(float i_Dpi);
  // The standard banner height in pixels: 90 units above 720 units of screen height, 50 above
  // 400, else 32; rounded to the nearest pixel, ties to even.
  static int StandardBannerPixels(int i_ScreenHeight, float i_Dpi);
  // The mediation's adaptive banner height for the full width, in density-independent units.
  static float AdaptiveBannerHeightDp(int i_ScreenHeight, float i_Dpi);
  // The adaptive banner's height on the current screen, in the units of a canvas (pixels over
  // its scale factor; a missing canvas counts as scale 1).
  static float HeightOnCanvas(const Engine::Canvas* i_Canvas);
};

}  // namespace BrindleSDKSlim
