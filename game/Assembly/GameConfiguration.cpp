/*
 * Loads the configuration assets one after another and stops at the first one that fails.
 */
#include "game/Assembly/GameConfiguration.h"

#include "game/Config/GameConfig.h"
#include "game/Levels/LevelLibrary.h"
#include "game/Pools/PoolsConfig.h"
#include "game/Sound/SoundLibrary.h"
#include "sdk/Ads/Config/AdsMediation.h"
#include "sdk/Ads/Config/AdsMediationEditor.h"
#include "sdk/Ads/StandIn/StandInMediationSettings.h"
#include "sdk/Analytics/AnalyticsSettings.h"
#include "sdk/Config/GameSettings.h"

namespace Popfall {

bool LoadGameConfiguration(std::string& o_Error) {
  return GameConfig::Load(o_Error) && BrindleSDKSlim::GameSettings::Load(o_Error) &&
         BrindleSDKSlim::AnalyticsSettings::Load(o_Error) &&
         PoolsConfig::Load(o_Error) && LevelLibrary::Instance().Load(o_Error) &&
         SoundLibrary::Instance().Load(o_Error) && BrindleSDKSlim::AdsMediationEditor::Load(o_Error) &&
         BrindleSDKSlim::AdsMediation::Load(o_Error) && BrindleSDKSlim::StandInMediationSettings::Load(o_Error);
}

}  // namespace Popfall
