#pragma once

#include <string>

namespace Engine {
class Scene;
}

namespace BrindleSDKSlim {

class AdsDebugButtons;
class AdsScreensDummy;

// The ads debug panel with a button per ad operation, the embedded video ad (i_EmbeddedVideoAd,
// Base64) with its developer commands, and the panel's hidden tap target in the top-left corner
// of the screen.
AdsDebugButtons& BuildAdsDebugButtons(Engine::Scene& i_Scene, std::string i_EmbeddedVideoAd = {});

// The mock interstitial and rewarded-video screens of simulated ads.
AdsScreensDummy& BuildAdsScreensDummy(Engine::Scene& i_Scene);

}  // namespace BrindleSDKSlim
