#pragma once

#include "engine/Data/ConfigReader.h"
#include "engine/Tween/Ease.h"

namespace BrindleSDKSlim {

// A timed animation's settings.
struct TweenData {
  float Delay = 0.f;     // seconds
  float Duration = 0.f;  // seconds
  Engine::Ease Ease = Engine::Ease::OutQuad;
  int LoopCount = 0;

  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace BrindleSDKSlim
