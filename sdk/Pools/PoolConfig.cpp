/*
 * Fills a pool's settings from four named entries, with InitialQuantity read against the range 0
 * to k_MaxInitialQuantity.
 */
#include "sdk/Pools/PoolConfig.h"

namespace BrindleSDKSlim {

void PoolConfig::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("UseList", UseList);
  i_Reader.Read("Template", Template);
  i_Reader.Read("TemplateList", TemplateList);
  i_Reader.ReadInRange("InitialQuantity", InitialQuantity, 0, k_MaxInitialQuantity);
}

}  // namespace BrindleSDKSlim
