#pragma once

#include <string>
#include <vector>

#include "engine/Data/ConfigReader.h"

namespace BrindleSDKSlim {

// How a pool type's objects are made. Templates are names of scene templates.
struct PoolConfig {
  // True: objects copy a random entry of TemplateList and waiting ones are handed out at random;
  // false: Template is copied and waiting objects are handed out last-in first-out.
  bool UseList = false;
  std::string Template;
  std::vector<std::string> TemplateList;
  // Made in advance for each template; a pool grows on demand beyond it.
  static constexpr int k_MaxInitialQuantity = 10'000;
  int InitialQuantity = 0;

  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace BrindleSDKSlim
