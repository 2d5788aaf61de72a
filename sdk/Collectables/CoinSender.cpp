/*
 * Sends a coin amount as flying tokens on top of FlightSender. SendCoins hands the amount, token
 * count and delays to StartSend; the overrides below supply the checks, the launch of a single
 * token, the direct add and the haptics. The settings and the target are looked up on each use, so
 * a change to them affects later tokens.
 */
#include "sdk/Collectables/CoinSender.h"

#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/Collectables/CollectableContainer.h"
#include "sdk/Collectables/EarnCoinUI.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Foundation/NamedChild.h"
#include "sdk/Menus/HUD/HUDManagerBase.h"
#include "sdk/Pools/PoolManagerBase.h"

namespace BrindleSDKSlim {

void CoinSender::Awake() { SetRefs(); }

void CoinSender::SetRefs() {
  m_CoinText.SetText(NamedChild<Engine::Text>(GetGameObject(), "Coin Text"));
  m_CoinIcon = NamedChild<Engine::RectTransform>(GetGameObject(), "Coin Icon");
}

void CoinSender::SetCoins(int i_CoinsAmount) {
  m_CoinsValue = i_CoinsAmount;
  RefreshText();
}

// Shows the full stored amount again, also after OnTokenSent has counted the display down.
void CoinSender::RefreshText() { ShowAmount(m_CoinsValue); }

void CoinSender::ShowAmount(int i_Amount) {
  m_CoinText.Show(i_Amount, m_IsUseTextFormat, false);
}

void CoinSender::SendCoins(Callback i_CompleteCallback) {
  StartSend({m_CoinsValue, AnimData().Count().TokenCount(),
             [this](int i_Index, int i_Count) { return AnimData().Count().DelayAfter(i_Index, i_Count); }, true},
            std::move(i_CompleteCallback));
}

const EarnObjectUIAnimData& CoinSender::AnimData() const {
  // Override uses this sender's own data; other types pick theirs from the game config.
  if (m_CoinSenderType == eCoinSenderType::Override) return m_EarnObjectUIAnimData;
  return GameConfigBase::Current().HUD.EarnObject.AnimData(m_CoinSenderType);
}

Engine::RectTransform* CoinSender::Target() const {
  // An override's move target is returned as it is, even when null; the HUD is asked only when the
  // override is off or unset.
  if (m_IsOverrideTarget && m_CoinsTarget) return m_CoinsTarget->MoveTarget();
  const HUDManagerBase* hud = HUDManagerBase::TryInstance();
  return hud ? hud->DefaultCoinsTarget() : nullptr;
}

bool CoinSender::CanFly() const { return m_CoinIcon && Target() && !PoolManagerBase::IsInstanceNull(); }

bool CoinSender::LaunchToken(int i_Value, FlightToken::LandedCallback i_OnLanded) {
  Engine::RectTransform* target = Target();
  // Checked again per token, since the target or icon may have gone since CanFly was asked.
  if (!target || !m_CoinIcon) return false;
  Engine::GameObject* object = PoolManagerBase::Instance().Dequeue(ePoolType::CoinUI, std::nullopt, std::nullopt,
                                                                   std::nullopt, &target->GetTransform());
  auto* coin = object ? object->GetComponent<EarnCoinUI>() : nullptr;
  if (!coin) {
    // An object without the coin component goes back to its pool, so a failed launch does not leak
    // it.
    if (object) PoolManagerBase::Instance().Queue(ePoolType::CoinUI, object);
    return false;
  }
  // The coin gets its share before the animation starts, so the value is there when it lands.
  coin->CoinCost = i_Value;
  coin->Animate(*m_CoinIcon, *target, AnimData(), std::move(i_OnLanded));
  return true;
}

void CoinSender::AddAtOnce(int i_Value) { EarnCoinUI::AddCoins(i_Value); }

FlightSender::HapticsSettings CoinSender::Haptics() const {
  // Haptics come from the shared config even when the animation data is overridden.
  const EarnObjectData& data = GameConfigBase::Current().HUD.EarnObject;
  return {data.IsPlayHapticsOnReceive, data.ReceivedHaptics, data.EarningCompleteHaptics, data.HapticsCooldown};
}

void CoinSender::OnTokenSent() {
  // Counts down what is left: with 100 being sent and 30 already sent, it shows 70. m_CoinsValue
  // stays unchanged.
  if (m_IsDecreaseSendAmount) ShowAmount(SendingAmount() - SentCollectableAmount());
}

}  // namespace BrindleSDKSlim
