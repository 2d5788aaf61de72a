#pragma once

#include "sdk/Collectables/FlightToken.h"
#include "sdk/Config/EarnObjectData.h"

namespace BrindleSDKSlim {

// A pooled token of the older coin flights (pool type CoinUI): it starts as a copy of the spawn
// rect (screen point, size and scale) and flies to a coin counter. It carries nothing itself.
class EarnObjectUI : public FlightToken {
 public:
  // With explicit settings, or with the HUD record's settings of a sender type.
  void Animate(Engine::RectTransform& i_Spawn, Engine::RectTransform& i_Target, const EarnObjectUIAnimData& i_Data,
               LandedCallback i_OnLanded);
  void Animate(Engine::RectTransform& i_Spawn, Engine::RectTransform& i_Target, eCoinSenderType i_Type,
               LandedCallback i_OnLanded);

 protected:
  int CarriedValue() const override { return 0; }
  void PayOut() override {}
  void ReturnToPool() override;
};

}  // namespace BrindleSDKSlim
