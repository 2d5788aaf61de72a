#pragma once

namespace Engine {

// Runs every live tween of one world; advanced once per frame in the frame's tween pass.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The tween pass: scaled tweens advance by i_ScaledDelta, time-independent ones by
  // i_UnscaledDelta.
  void Update(float i_ScaledDelta, float i_UnscaledDelta);
};

}  // namespace Engine
