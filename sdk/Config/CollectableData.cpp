/*
 * Fills one collectable's settings from its config node; Type is not read here, so the caller sets
 * it.
 */
#include "sdk/Config/CollectableData.h"

namespace BrindleSDKSlim {

void CollectableData::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("InitialValue", InitialValue);
  i_Reader.Read("CollectableSprite", CollectableSprite);
  i_Reader.Read("ParticlesMaterial", ParticlesMaterial);
  i_Reader.Read("ParticlesSize", ParticlesSize);
}

}  // namespace BrindleSDKSlim
