#pragma once

#include <map>

#include "engine/Data/ConfigReader.h"
#include "sdk/Config/CollectableAnimationData.h"
#include "sdk/Config/CollectableData.h"
#include "sdk/Config/EarnObjectData.h"

namespace BrindleSDKSlim {

// The HUD record of the game configuration: how money is kept, each collectable's settings and their animations.
struct HUDVariablesEditorBase {
  bool IsUseCollectables = false;
  std::map<eCollectableType, BrindleSDKSlim::CollectableData> CollectableData;
  CollectableAnimationData AnimationData;
  EarnObjectData EarnObject;  // the older coin flights

  // The entry of a type, or null when it has none.
  const struct CollectableData* FindCollectableData(eCollectableType i_Type) const;
  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace BrindleSDKSlim
