#pragma once

namespace Engine {
class Scene;
}

namespace BrindleSDKSlim {
class RateUsPopUp;
}

namespace Popfall {

inline constexpr int k_RateUsSortingOrder = 60;  // over the screens and the HUD

// The rate-us popup on a canvas of its own: a shade that keeps touches from the game, a panel
// with the title, five star buttons in a row, Yes, Later and No. Hidden until it is shown.
BrindleSDKSlim::RateUsPopUp& BuildRateUsPopup(Engine::Scene& i_Scene);

}  // namespace Popfall
