/*
 * Loads the HUD record and looks up collectable settings by type. Config entries are keyed by type
 * name, which Read converts to the enum key that FindCollectableData searches with.
 */
#include "sdk/Config/HUDVariablesEditorBase.h"

#include <string>

#include "engine/Core/Log.h"

namespace BrindleSDKSlim {

const struct CollectableData* HUDVariablesEditorBase::FindCollectableData(eCollectableType i_Type) const {
  const auto it = CollectableData.find(i_Type);
  // The pointer leads into the map, so it holds only while that entry exists.
  return it == CollectableData.end() ? nullptr : &it->second;
}

void HUDVariablesEditorBase::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("IsUseCollectables", IsUseCollectables);
  Engine::ConfigReader entries = i_Reader.Child("CollectableData");
  for (const auto& [name, value] : entries.Object().items()) {
    const auto type = CollectableTypeFromName(name);
    if (!type) {
      Engine::Log::Warn("HUD collectable data: unknown collectable type '{}' skipped", name);
      continue;
    }
    // The struct keyword is needed because the member map of the same name hides the type.
    // Starting from a new object gives each entry the defaults first.
    struct CollectableData data;
    data.Type = *type;
    Engine::ConfigReader child = entries.Child(name);
    data.Read(child);
    CollectableData[*type] = data;
  }
  Engine::ConfigReader animation = i_Reader.Child("AnimationData");
  AnimationData.Read(animation);
  Engine::ConfigReader earnObject = i_Reader.Child("EarnObject");
  EarnObject.Read(earnObject);
}

}  // namespace BrindleSDKSlim
