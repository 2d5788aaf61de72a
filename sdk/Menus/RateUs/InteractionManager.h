#pragma once

#include "engine/Core/Ref.h"
#include "sdk/Foundation/Singleton.h"

namespace BrindleSDKSlim {

class RateUsPopUp;

// A handle on the rate-us popup for code that shows it without its rules (the developer's
// screen opener).
class InteractionManager : public Singleton<InteractionManager> {
 public:
  Engine::Ref<RateUsPopUp> RateUsPopup;

  void ShowRateUsPopup();
};

}  // namespace BrindleSDKSlim
