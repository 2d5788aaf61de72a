#pragma once

#include "engine/Math/Color.h"

namespace Engine {

// The tints a button's graphic takes in each state, and how long it fades between them.
struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor = Color::Gray(0.96f);
  Color pressedColor = Color::Gray(0.78f);
  Color selectedColor = Color::Gray(0.96f);
  Color disabledColor = Color::Gray(0.78f, 0.5f);
  float colorMultiplier = 1.f;
  float fadeDuration = 0.1f;  // unscaled seconds
};

}  // namespace Engine
