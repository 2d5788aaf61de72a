#pragma once

#include <string>
#include <vector>

#include "sdk/Ads/CrossPromo/AdConfiguration.h"

namespace Engine {
class Scene;
}

namespace BrindleSDKSlim {

class CrossPromoVid;

// The cross-promotion window in the bottom-left corner above the banner: the clip, a promotional
// line, a play button that opens the store page and a close button.
CrossPromoVid& BuildCrossPromoVid(Engine::Scene& i_Scene, std::vector<AdConfiguration> i_Games,
                                  std::vector<std::string> i_Texts);

}  // namespace BrindleSDKSlim
