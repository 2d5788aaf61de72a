/*
 * Fills the pool map from a JSON object keyed by pool type name. An unknown name costs a warning
 * and its own entry, while the other entries still load.
 */
#include "game/Pools/PoolsConfig.h"

#include "engine/Core/Log.h"

namespace Popfall {

void PoolsConfig::Read(Engine::ConfigReader& i_Reader) {
  for (const auto& entry : i_Reader.Object().items()) {
    const auto type = BrindleSDKSlim::PoolTypeFromName(entry.key());
    if (!type) {
      Engine::Log::Warn("{}: unknown pool type '{}' skipped", k_AssetFile, entry.key());
      continue;
    }
    BrindleSDKSlim::PoolConfig config;
    Engine::ConfigReader child = i_Reader.Child(entry.key());
    config.Read(child);
    Pools[*type] = std::move(config);
  }
}

}  // namespace Popfall
