/*
 * Checks the screen's shape every frame, so a resize or rotation shows or hides the canvas at the
 * next update.
 */
#include "sdk/Menus/Tweens/IphoneXDiagram.h"

#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Input/Screen.h"
#include "engine/UI/Canvas.h"

namespace BrindleSDKSlim {

namespace {

// Two-decimal comparison as integers: 2436 by 1125 gives 2.1653 and so 217, as the constant does;
// 1920 by 1080 gives 178.
long Hundredths(float i_Value) { return std::lround(i_Value * 100.f); }

}  // namespace

void IphoneXDiagram::Awake() { Canvas = GetGameObject().GetComponentInChildren<Engine::Canvas>(true); }

void IphoneXDiagram::Update() {
  if (!Canvas || Engine::Screen::Width() <= 0) return;
  const float ratio =
      static_cast<float>(Engine::Screen::Height()) / static_cast<float>(Engine::Screen::Width());
  const bool matches = Hundredths(ratio) == Hundredths(IphoneXAspectRatio);
  if (matches != Canvas->IsEnabled()) Canvas->SetEnabled(matches);
}

}  // namespace BrindleSDKSlim
