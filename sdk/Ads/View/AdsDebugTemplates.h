#pragma once

namespace Engine {
class Scene;
}

namespace BrindleSDKSlim {

class AdsDebugButtons;
class AdsScreensDummy;

// The ads debug panel with a button per ad operation, and its hidden tap target in the top-left
// corner of the screen.
AdsDebugButtons& BuildAdsDebugButtons(Engine::Scene& i_Scene);

// The mock interstitial and rewarded-video screens of simulated ads.
AdsScreensDummy& BuildAdsScreensDummy(Engine::Scene& i_Scene);

}  // namespace BrindleSDKSlim
