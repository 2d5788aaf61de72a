#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Image;
}

namespace BrindleSDKSlim {

// Shows one of two images: the on image while its state is true, the off image otherwise.
class ImageToggle : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> OnImage;
  Engine::Ref<Engine::Image> OffImage;

  bool State() const { return m_State; }
  void Set(bool i_State);
  void Toggle() { Set(!m_State); }

 private:
  bool m_State = false;
};

}  // namespace BrindleSDKSlim
