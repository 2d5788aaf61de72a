#include "engine/Tween/TweenManager.h"

namespace Engine {

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

void TweenManager::Update(float i_ScaledDelta, float i_UnscaledDelta) {
  (void)i_ScaledDelta;
  (void)i_UnscaledDelta;
}

}  // namespace Engine
