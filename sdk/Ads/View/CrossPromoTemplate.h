#pragma once

#include <string>
#include <vector>

#include "sdk/Ads/CrossPromo/AdConfiguration.h"

namespace Engine {
class Scene;
}

namespace BrindleSDKSlim {

class CrossPromoVid;

// The cross-promotion window in the top-left corner under the HUD's top line: the clip (covered by
// the video ad downloaded from i_VideoAdUrl once it is ready; an empty address downloads nothing),
// a promotional line, a play button that opens the store page and a close button.
CrossPromoVid& BuildCrossPromoVid(Engine::Scene& i_Scene, std::vector<AdConfiguration> i_Games,
                                  std::vector<std::string> i_Texts, std::string i_VideoAdUrl = {});

}  // namespace BrindleSDKSlim
