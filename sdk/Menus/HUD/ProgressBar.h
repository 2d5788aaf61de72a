#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Image;
}

namespace BrindleSDKSlim {

// A bar whose image fill shows a progress from 0 to 1, optionally inverted.
class ProgressBar : public Engine::Component {
 public:
  bool InvertProgress = false;
  Engine::Ref<Engine::Image> ProgressBarImage;

  virtual void Open();
  virtual void Close();
  virtual void SetProgress(float i_Progress);
};

}  // namespace BrindleSDKSlim
