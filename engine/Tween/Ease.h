#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// The standard easing family (Penner's formulas): each maps progress 0..1 to eased progress,
// starting at 0 and ending at 1; elastic and back overshoot in between.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Eased progress at i_T (clamped to 0..1).
float Evaluate(Ease i_Ease, float i_T);

// The ease named as in the enumeration ("InOutQuad"), as configuration files name it; none for
// an unknown name.
std::optional<Ease> EaseFromName(std::string_view i_Name);

}  // namespace Engine
