#pragma once

#include <string>

#include "engine/Math/Color.h"

namespace BrindleSDKSlim {

// One look of the rate-us popup. While the game runs only the star sprites are read: a star
// showing StarOn is lit. The rest is applied to the popup's pictures when its tree is built.
struct RateUsPopupSchema {
  std::string PanelBg;
  std::string TitleBg;
  Engine::Color TitleTextColor = Engine::Color::White();
  std::string StarOn;
  std::string StarOff;
  std::string YesButtonBg;
  Engine::Color YesButtonTextColor = Engine::Color::White();
};

}  // namespace BrindleSDKSlim
