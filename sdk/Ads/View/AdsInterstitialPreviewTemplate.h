#pragma once

namespace Engine {
class Scene;
}

namespace BrindleSDKSlim {

class AdsInterstitialPreview;

// The countdown overlay: a canvas over the game with a hidden "Root" holding the "Count" text.
AdsInterstitialPreview& BuildAdsInterstitialPreview(Engine::Scene& i_Scene);

}  // namespace BrindleSDKSlim
