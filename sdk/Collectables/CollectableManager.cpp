/*
 * Connects rewards earned in the scene with the HUD that counts them. SetRefs gathers the
 * canvases, the sender and the counters at start, and the other methods work from those
 * references. ShowEarnMessage takes a message from the pool, puts it under the world canvas and
 * lets it run by itself. SendCollectables turns the position into screen pixels for the sender, or
 * adds to storage directly when there is none, which is also what happens before SetRefs has run.
 */
#include "sdk/Collectables/CollectableManager.h"

#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Render/Camera.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Canvas.h"
#include "sdk/Collectables/CollectableEarnMessage.h"
#include "sdk/Collectables/CollectableUpdater.h"
#include "sdk/Collectables/UniversalCollectableSender.h"
#include "sdk/Foundation/NamedChild.h"
#include "sdk/Foundation/TweenIDsBase.h"
#include "sdk/Menus/HUD/HUDManagerBase.h"
#include "sdk/Pools/PoolManagerBase.h"
#include "sdk/Storage/StorageManagerBase.h"

namespace BrindleSDKSlim {

void CollectableManager::OnStartEvent() { SetRefs(); }

void CollectableManager::SetRefs() {
  m_WorldCanvas = GetGameObject().GetComponent<Engine::Canvas>();
  if (m_WorldCanvas) m_WorldCanvas->worldCamera = Engine::Camera::Main();
  Engine::Transform* parent = GetTransform().Parent();
  // The HUD is searched for under this object's parent, so the two must share it. Without a parent
  // just the world canvas is updated, and the HUD references and counters stay as they were.
  if (!parent) return;
  HUDManagerBase* hud = parent->GetGameObject().GetComponentInChildren<HUDManagerBase>(true);
  m_HUDCanvas = hud ? hud->GetGameObject().GetComponent<Engine::Canvas>() : nullptr;
  m_CollectableSender =
      m_HUDCanvas ? NamedChild<UniversalCollectableSender>(m_HUDCanvas->GetGameObject(), "Collectable Sender") : nullptr;
  std::vector<CollectableUpdater*> counters;
  if (m_IsOverrideCollectableParent && m_DefaultCollectableParent)
    counters = m_DefaultCollectableParent->GetComponentsInChildren<CollectableUpdater>(true);
  else if (m_HUDCanvas)
    counters = m_HUDCanvas->GetGameObject().GetComponentsInChildren<CollectableUpdater>(false);
  // Emptied first because try_emplace keeps an entry that is already there: a counter from an
  // earlier call would otherwise hold its place. For the same reason the first of two coin
  // counters found becomes the default.
  m_DefaultCollectableTargetDictionary.clear();
  for (CollectableUpdater* counter : counters)
    m_DefaultCollectableTargetDictionary.try_emplace(counter->CollectableType(), counter);
}

CollectableUpdater* CollectableManager::DefaultCollectableTarget(eCollectableType i_Type) {
  // Looked up with find, since operator[] would add an empty entry for a type without a counter.
  const auto it = m_DefaultCollectableTargetDictionary.find(i_Type);
  return it == m_DefaultCollectableTargetDictionary.end() ? nullptr : it->second.Get();
}

void CollectableManager::ShowEarnMessage(eCollectableType i_CollectableType, float i_EarnAmount,
                                         eCollectableEarnMessageAnimType i_AnimType,
                                         const Engine::Vector3& i_Position) {
  if (PoolManagerBase::IsInstanceNull()) return;
  PoolManagerBase& pools = PoolManagerBase::Instance();
  // With every message on screen the oldest one, nearly faded, makes way for the new one: the
  // pool does not grow in the middle of play.
  if (pools.WaitingCount(ePoolType::CollectableEarnMessage) == 0) {
    // Entries whose object is gone are skipped. The loop ends right after Queue, because that call
    // may change the list being walked.
    for (const Engine::Ref<Engine::GameObject>& shown : pools.ActiveObjects[ePoolType::CollectableEarnMessage]) {
      if (!shown) continue;
      pools.Queue(ePoolType::CollectableEarnMessage, shown.Get());
      break;
    }
  }
  Engine::Transform* canvas = m_WorldCanvas ? &m_WorldCanvas->GetTransform() : nullptr;
  Engine::GameObject* object = pools.Dequeue(
      ePoolType::CollectableEarnMessage, std::nullopt, std::nullopt, std::nullopt, canvas);
  auto* message = object ? object->GetComponent<CollectableEarnMessage>() : nullptr;
  if (!message) {
    Engine::Log::Debug("earn message: the pool has no message to show");
    return;
  }
  message->ShowMessage(i_CollectableType, i_EarnAmount, i_AnimType, i_Position);
}

void CollectableManager::SendCollectables(eCollectableType i_CollectableType, int i_SendAmount,
                                          eCollectableSendAnimType i_AnimType, const Engine::Vector3& i_Position,
                                          bool i_IsScreenSpace, std::function<void()> i_CompleteCallback) {
  // The sender needs just x and y, so a world point loses its depth after the projection.
  Engine::Vector2 screen(i_Position.x, i_Position.y);
  if (!i_IsScreenSpace) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera) {
      const Engine::Vector3 point = camera->WorldToScreenPoint(i_Position);
      screen = Engine::Vector2(point.x, point.y);
    }
  }
  if (m_CollectableSender) {
    m_CollectableSender->Send(i_CollectableType, i_SendAmount, i_AnimType, screen, std::move(i_CompleteCallback));
    return;
  }
  Engine::Log::Warn("collectables: no \"Collectable Sender\" under the HUD; {} added at once", i_SendAmount);
  // The amount is stored before the callback is scheduled, so a callback that reads the total
  // finds it already raised.
  if (!StorageManagerBase::IsInstanceNull()) StorageManagerBase::Instance().AddCollectable(i_CollectableType, i_SendAmount);
  // Completes on the next frame, as a send that could not fly does.
  if (i_CompleteCallback)
    Engine::Tweens::DelayedCall(0.f, std::move(i_CompleteCallback)).SetId(TweenIDsBase::NoKillOnReset);
}

}  // namespace BrindleSDKSlim
