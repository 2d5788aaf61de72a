#include "sdk/Collectables/CollectableUpdater.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "sdk/Collectables/CollectableUI.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Pools/PoolManagerBase.h"
#include "sdk/Storage/StorageManagerBase.h"

namespace BrindleSDKSlim {

void CollectableUpdater::OnEnable() {
  m_Subscriptions.Add(StorageManagerBase::OnCollectableAmountChanged,
                      [this](eCollectableType i_Type, int i_Earn, int i_Result) {
                        OnAmountChanged(i_Type, i_Earn, i_Result);
                      });
  if (!StorageManagerBase::IsInstanceNull())
    SetCollectableValue(StorageManagerBase::Instance().GetCollectable(m_CollectableType), false);
}

void CollectableUpdater::OnDisable() { m_Subscriptions.Clear(); }

const ReceiveAnimData& CollectableUpdater::AnimData() const {
  if (m_IsOverrideAnimData) return m_OverrideAnimData;
  return GameConfigBase::Current().HUD.AnimationData.Receive(m_ReceiverType);
}

void CollectableUpdater::OnAmountChanged(eCollectableType i_Type, int i_Earn, int i_Result) {
  if (i_Type != m_CollectableType) return;
  const ReceiveAnimData& data = AnimData();
  SetCollectableValue(i_Result, data.IsPunchIconScale);
  using Mode = ReceiveAnimData::eShowMode;
  if (data.ShowMode == Mode::None || data.ShowMode == Mode::OnDecreaseAmount || i_Earn <= 0) return;
  StopCoroutine(m_ReceiveRoutine);
  // Kept in a member, whose curve keeps its storage: a copy into each routine would allocate on
  // every gain. Only one routine runs at a time.
  m_Burst = data.IncreaseAnimMode;
  m_ReceiveRoutine = StartCoroutine(ReceiveRoutine(i_Earn));
}

Engine::Coroutine CollectableUpdater::ReceiveRoutine(int i_Amount) {
  const ReceiveAnimData::BurstAnimData& burst = m_Burst;
  const int count =
      burst.ItemCost > 0 ? std::clamp(i_Amount / burst.ItemCost, 0, std::max(burst.MaxAmount, 0)) : 0;
  m_PendingBurstIcons = count;
  for (int i = 0; i < count; ++i) {
    --m_PendingBurstIcons;
    Engine::RectTransform* origin = m_MoveTarget ? m_MoveTarget.Get() : GetGameObject().GetComponent<Engine::RectTransform>();
    if (!origin) co_return;
    // Decoration never grows the pool: a burst shows the icons waiting in it, so a run of quick
    // gains makes no new objects in the middle of play.
    if (PoolManagerBase::IsInstanceNull() || PoolManagerBase::Instance().WaitingCount(ePoolType::CollectableUI) == 0) {
      m_PendingBurstIcons = 0;
      co_return;
    }
    Engine::GameObject* token = PoolManagerBase::Instance().Dequeue(ePoolType::CollectableUI, std::nullopt,
                                                                    std::nullopt, std::nullopt, &origin->GetTransform());
    if (auto* ui = token ? token->GetComponent<CollectableUI>() : nullptr) {
      ui->Initialize(*origin, m_CollectableType);
      ui->Receive(burst);
    }
    const float wait =
        burst.DelayBetween * burst.DelayCurve.Evaluate(static_cast<float>(i) / static_cast<float>(count));
    if (wait != 0.f) co_await Engine::WaitForSeconds{wait};
  }
}

}  // namespace BrindleSDKSlim
