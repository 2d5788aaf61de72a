/*
 * Shows or hides the bar by switching its object's active state, and writes progress into the
 * image's fill.
 */
#include "sdk/Menus/HUD/ProgressBar.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Image.h"

namespace BrindleSDKSlim {

void ProgressBar::Open() { GetGameObject().SetActive(true); }

void ProgressBar::Close() { GetGameObject().SetActive(false); }

void ProgressBar::SetProgress(float i_Progress) {
  // Inverted, a progress of 0.25 fills 0.75; values are not clamped here.
  if (ProgressBarImage) ProgressBarImage->fillAmount = InvertProgress ? 1.f - i_Progress : i_Progress;
}

}  // namespace BrindleSDKSlim
