#pragma once

#include "engine/Core/Coroutine.h"
#include "engine/Core/Event.h"
#include "sdk/Collectables/CollectableContainer.h"
#include "sdk/Config/CollectableAnimationData.h"
#include "sdk/Foundation/eCollectableType.h"

namespace BrindleSDKSlim {

// A counter that follows the stored amount of one collectable: it shows every change, pops its
// icon, and on an increase bursts decorative icons out of its move target.
class CollectableUpdater : public CollectableContainer {
 public:
  eCollectableType m_CollectableType = eCollectableType::Coin;
  eCollectableReceiveAnimType m_ReceiverType = eCollectableReceiveAnimType::Default;
  bool m_IsOverrideAnimData = false;
  ReceiveAnimData m_OverrideAnimData;

  eCollectableType CollectableType() const { return m_CollectableType; }
  // Icons of the running burst still to come out.
  int PendingBurstIcons() const { return m_PendingBurstIcons; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAmountChanged(eCollectableType i_Type, int i_Earn, int i_Result);
  const ReceiveAnimData& AnimData() const;
  Engine::Coroutine ReceiveRoutine(int i_Amount);

  Engine::SubscriptionSet m_Subscriptions;
  Engine::CoroutineHandle m_ReceiveRoutine;
  ReceiveAnimData::BurstAnimData m_Burst;  // of the running burst
  int m_PendingBurstIcons = 0;
};

}  // namespace BrindleSDKSlim
