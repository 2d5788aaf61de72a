#pragma once

#include <map>

#include "engine/Data/ConfigReader.h"
#include "sdk/Foundation/SingletonAsset.h"
#include "sdk/Pools/PoolConfig.h"
#include "sdk/Pools/ePoolType.h"

namespace Popfall {

// The shipped pool configuration: {"<pool type name>": {"UseList", "Template", "TemplateList",
// "InitialQuantity"}, ...}.
class PoolsConfig : public BrindleSDKSlim::SingletonAsset<PoolsConfig> {
 public:
  static constexpr const char* k_AssetFile = "config/pools.json";

  std::map<BrindleSDKSlim::ePoolType, BrindleSDKSlim::PoolConfig> Pools;

  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace Popfall
