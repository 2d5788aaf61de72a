#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Button;
}

namespace BrindleSDKSlim {
class RateUsPopUp;
}

namespace Popfall {

// The autoplayer's answer to the rate-us popup, as a person gives it through the virtual
// pointer: a moment to read, a tap on the fourth star, a moment, then Later, so the popup keeps
// its later levels and never opens the store. It taps only when the pointer is free and the
// button is on top (an ad may cover the popup).
class RateUsAnswerer : public Engine::Component {
 public:
  static constexpr double k_ReadSeconds = 0.8;  // real time before each tap
  static constexpr int k_StarIndex = 3;

  int Answers() const { return m_Answers; }

  void Update() override;

 private:
  bool TapIfOnTop(const Engine::Button* i_Button);

  Engine::Ref<BrindleSDKSlim::RateUsPopUp> m_Popup;
  double m_NextTapTime = -1.0;  // below zero while the popup is hidden
  bool m_StarTapped = false;
  int m_Answers = 0;
};

}  // namespace Popfall
