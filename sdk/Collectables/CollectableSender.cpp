/*
 * Supplies the collectable side of a send whose pacing is left to StartSend in the base class. Set
 * stores and shows the amount; Send chooses where tokens start and passes on the amount, the token
 * count and a delay function. The overrides then decide whether flying is possible, launch a token
 * or add its value directly. Target and AnimData are looked up at each use, so a changed override
 * applies to the tokens still to come.
 */
#include "sdk/Collectables/CollectableSender.h"

#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/Collectables/CollectableManager.h"
#include "sdk/Collectables/CollectableUI.h"
#include "sdk/Collectables/CollectableUpdater.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Pools/PoolManagerBase.h"
#include "sdk/Storage/StorageManagerBase.h"

namespace BrindleSDKSlim {

namespace {

template <typename T>
T* CollectableSenderFind(Engine::GameObject& i_Root, const char* i_Name, const char* i_Fallback) {
  Engine::GameObject* found = i_Root.FindDescendant(i_Name);
  // The second name is tried when no descendant has the first. A match that lacks the component
  // gives null without a further search.
  if (!found) found = i_Root.FindDescendant(i_Fallback);
  return found ? found->GetComponent<T>() : nullptr;
}

}  // namespace

void CollectableSender::Awake() { SetRefs(); }

void CollectableSender::SetRefs() {
  Engine::GameObject& root = GetGameObject();
  m_RectTransform = root.GetComponent<Engine::RectTransform>();
  m_CollectableText.SetText(CollectableSenderFind<Engine::Text>(root, "Collectable Text", "Coin Text"));
  m_CollectableIcon = CollectableSenderFind<Engine::RectTransform>(root, "Collectable Icon", "Coin Icon");
}

void CollectableSender::Set(int i_CollectableAmount) {
  m_CollectableAmount = i_CollectableAmount;
  RefreshText();
}

void CollectableSender::RefreshText() { ShowAmount(m_CollectableAmount); }

void CollectableSender::ShowAmount(int i_Amount) {
  m_CollectableText.Show(i_Amount, m_IsUseTextFormat, m_IsHideBigNumbers);
}

void CollectableSender::Send(Callback i_CompleteCallback) {
  SendFrom(m_CollectableIcon ? m_CollectableIcon.Get() : m_RectTransform.Get(), std::move(i_CompleteCallback));
}

void CollectableSender::Send(Engine::RectTransform& i_SpawnRectTransform, Callback i_CompleteCallback) {
  SendFrom(&i_SpawnRectTransform, std::move(i_CompleteCallback));
}

void CollectableSender::SendFrom(Engine::RectTransform* i_Spawn, Callback i_CompleteCallback) {
  // Set before StartSend, because CanFly and LaunchToken read it. It is null when there is neither
  // an icon nor a rect, and CanFly then refuses.
  m_SpawnRect = i_Spawn;
  // This reference serves the token count here. The delay function runs later and asks AnimData
  // again instead of holding on to it.
  const SendAnimData::BaseAnimData& count = AnimData().Count();
  StartSend({m_CollectableAmount, count.TokenCount(m_CollectableAmount),
             [this](int i_Index, int i_Count) { return AnimData().Count().DelayAfter(i_Index, i_Count); }},
            std::move(i_CompleteCallback));
}

// An override that is switched on but empty falls back to the type's default counter. A counter
// without a move target gives null, with no second try.
Engine::RectTransform* CollectableSender::Target() const {
  CollectableUpdater* counter = m_IsOverrideTarget ? m_OverrideTarget.Get() : nullptr;
  if (!counter && !CollectableManager::IsInstanceNull())
    counter = CollectableManager::Instance().DefaultCollectableTarget(m_CollectableType);
  return counter ? counter->MoveTarget() : nullptr;
}

const SendAnimData& CollectableSender::AnimData() const {
  if (m_IsOverrideAnimData) return m_OverrideAnimData;
  return GameConfigBase::Current().HUD.AnimationData.Send(m_AnimType);
}

bool CollectableSender::CanFly() const {
  return m_SpawnRect && Target() && !PoolManagerBase::IsInstanceNull() &&
         GameConfigBase::Current().HUD.FindCollectableData(m_CollectableType);
}

bool CollectableSender::LaunchToken(int i_Value, FlightToken::LandedCallback i_OnLanded) {
  Engine::RectTransform* target = Target();
  if (!target || !m_SpawnRect) return false;
  Engine::GameObject* object = PoolManagerBase::Instance().Dequeue(ePoolType::CollectableUI, std::nullopt,
                                                                   std::nullopt, std::nullopt, &target->GetTransform());
  auto* token = object ? object->GetComponent<CollectableUI>() : nullptr;
  if (!token) {
    // An object without the token component goes back to the pool, so a failed launch does not
    // keep it out.
    if (object) PoolManagerBase::Instance().Queue(ePoolType::CollectableUI, object);
    return false;
  }
  // Value and type must be in place before Send, since the payout on landing uses both, and the
  // flight starts from where Initialize puts the token.
  token->Value = i_Value;
  token->Initialize(*m_SpawnRect, m_CollectableType);
  token->Send(*target, AnimData(), std::move(i_OnLanded));
  return true;
}

void CollectableSender::AddAtOnce(int i_Value) {
  if (!StorageManagerBase::IsInstanceNull()) StorageManagerBase::Instance().AddCollectable(m_CollectableType, i_Value);
}

FlightSender::HapticsSettings CollectableSender::Haptics() const {
  const CollectableHapticsData& data = GameConfigBase::Current().HUD.AnimationData.Haptics;
  return {data.IsPlayHapticsOnReceive, data.ReceivedHaptics, data.CompleteHaptics, data.HapticsCooldown};
}

void CollectableSender::OnTokenSent() {
  // With 100 being sent and 30 already gone, the text shows 70. ShowAmount leaves
  // m_CollectableAmount alone, so RefreshText can bring back the full amount.
  if (m_IsDecreaseSendAmount) ShowAmount(SendingAmount() - SentCollectableAmount());
}

}  // namespace BrindleSDKSlim
