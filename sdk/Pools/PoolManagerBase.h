#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"
#include "sdk/Foundation/ExecutionOrder.h"
#include "sdk/Foundation/Singleton.h"
#include "sdk/Pools/PoolConfig.h"
#include "sdk/Pools/ePoolType.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace BrindleSDKSlim {

// Pools of reusable scene objects by type, built at wake so nothing is created or destroyed in
// the middle of play. Waiting objects are inactive under their type's holder; a new object is
// made inactive and only activated, as the last step, by Dequeue.
class PoolManagerBase : public Singleton<PoolManagerBase> {
 public:
  using ObjectList = std::vector<Engine::Ref<Engine::GameObject>>;

  std::map<ePoolType, PoolConfig> PoolItemsDefinition;
  std::map<ePoolType, ObjectList> ActiveObjects;
  std::map<ePoolType, ObjectList> AvailableObjects;
  Engine::Ref<Engine::GameObject> PoolHolder;
  std::map<ePoolType, Engine::Ref<Engine::GameObject>> PoolHolderType;

  int GetExecutionOrder() const override { return eExecutionOrderBase::PoolManager; }

  // Takes an object and places it; null when the type has no configuration or no template.
  Engine::GameObject* Dequeue(ePoolType i_Type, std::optional<Engine::Vector3> i_Position = std::nullopt,
                              std::optional<Engine::Quaternion> i_Rotation = std::nullopt,
                              std::optional<Engine::Vector3> i_Scale = std::nullopt,
                              Engine::Transform* i_Parent = nullptr, bool i_Enabled = true);
  // The taking step alone: neither placed nor activated.
  Engine::GameObject* DequeueObject(ePoolType i_Type);
  void Queue(ePoolType i_Type, Engine::GameObject* i_Object);
  // Objects of the type waiting to be handed out: what can be taken without the pool growing.
  std::size_t WaitingCount(ePoolType i_Type) const;
  // Returns every handed-out object (on a game reset).
  void OnCoreLoop_Reset();

  void Prebake();
  void CreateFromExistingHolders();
  void ClearLists();
  void RemoveHolders();
  void CreateHolders();
  void RebuildLists();

 protected:
  void OnAwakeEvent() override;
  void OnEnableEvent() override;
  void OnDisableEvent() override;

 private:
  bool HoldsEveryType(const Engine::Transform& i_PoolHolder) const;
  // A new inactive copy of one of the type's templates under its holder; null without template.
  Engine::GameObject* MakeObject(ePoolType i_Type, const PoolConfig& i_Config, std::string i_Name);
  // The configured templates that exist; a missing one is reported the first time only.
  std::vector<std::string> ExistingTemplates(const PoolConfig& i_Config);
  Engine::GameObject* NewInactiveCopy(const std::string& i_Template, Engine::GameObject& i_Holder);
  Engine::GameObject& Incubator();

  Engine::Ref<Engine::GameObject> m_Incubator;
  std::set<std::string> m_ReportedMissingTemplates;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace BrindleSDKSlim
