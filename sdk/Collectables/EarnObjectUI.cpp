/*
 * Starts an older coin token from a spawn rect and gives it back to the CoinUI pool afterwards; it
 * is placed before it flies because the flight is built from its current position.
 */
#include "sdk/Collectables/EarnObjectUI.h"

#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Pools/PoolManagerBase.h"

namespace BrindleSDKSlim {

void EarnObjectUI::Animate(Engine::RectTransform& i_Spawn, Engine::RectTransform& i_Target,
                           const EarnObjectUIAnimData& i_Data, LandedCallback i_OnLanded) {
  PlaceAt(i_Spawn);
  // PlaceAt has just reset the scale to 1, so the spawn's scale must be copied after it.
  GetTransform().SetLocalScale(i_Spawn.GetTransform().LocalScale());
  Fly(i_Target, i_Data.SpawnMode, i_Data.LinearMode, i_Data.BurstMode, std::move(i_OnLanded));
}

void EarnObjectUI::Animate(Engine::RectTransform& i_Spawn, Engine::RectTransform& i_Target, eCoinSenderType i_Type,
                           LandedCallback i_OnLanded) {
  Animate(i_Spawn, i_Target, GameConfigBase::Current().HUD.EarnObject.AnimData(i_Type), std::move(i_OnLanded));
}

void EarnObjectUI::ReturnToPool() {
  // Without a pool manager the token is only switched off.
  if (PoolManagerBase::IsInstanceNull()) {
    GetGameObject().SetActive(false);
    return;
  }
  PoolManagerBase::Instance().Queue(ePoolType::CoinUI, &GetGameObject());
}

}  // namespace BrindleSDKSlim
