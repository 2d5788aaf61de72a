#pragma once

#include <optional>

#include "engine/Core/Event.h"
#include "engine/Math/Rect.h"

namespace Engine {

enum class ScreenOrientation { Portrait, Landscape };

// The game's logical screen: size in pixels, DPI (0 when the system does not report one) and the
// safe area (full screen unless told). Set by the platform layer, and by tests.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vector2 Size();
  static float Dpi();
  static Rect SafeArea();
  static ScreenOrientation Orientation();  // portrait unless wider than tall

  // A safe area that is not given covers the whole screen.
  static void Set(int i_Width, int i_Height, float i_Dpi = 0.f,
                  std::optional<Rect> i_SafeArea = std::nullopt);
  static void SetSafeArea(const Rect& i_SafeArea);

  // The display's DPI as the average of its horizontal and vertical DPI; 0 when unknown.
  static float QueryDisplayDpi(int i_DisplayIndex);

  // Raised by Set and SetSafeArea when anything changed.
  static Event<>& Changed();
};

}  // namespace Engine
