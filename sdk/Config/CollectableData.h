#pragma once

#include <string>

#include "engine/Core/MathTypes.h"
#include "engine/Data/ConfigReader.h"
#include "sdk/Foundation/eCollectableType.h"

namespace BrindleSDKSlim {

// Per-collectable settings of the HUD record.
struct CollectableData {
  int InitialValue = 0;  // stored amount before anything was stored
  std::string CollectableSprite;
  std::string ParticlesMaterial;
  Engine::Vector3 ParticlesSize{1.f, 1.f, 1.f};
  eCollectableType Type = eCollectableType::Coin;

  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace BrindleSDKSlim
