#pragma once

#include <string>

#include "engine/Core/Component.h"

namespace Engine {
class Scene;
}

namespace Popfall {

// For screenshots and checks: once the game has started, opens one screen by its name in place
// of the screens that are open (the settings screen as its button opens it, the HUD faded out).
// "RateUsPopUp" shows the rate-us popup over the welcome screen.
class ScreenOpener : public Engine::Component {
 public:
  static constexpr const char* k_RateUsPopup = "RateUsPopUp";
  std::string m_ScreenName;

  bool HasOpened() const { return m_HasOpened; }
  void Update() override;

 private:
  bool m_HasOpened = false;
};

// A "Screen Opener" object that opens i_ScreenName at the first frame after the starts.
void AddScreenOpener(Engine::Scene& i_Scene, const std::string& i_ScreenName);

}  // namespace Popfall
