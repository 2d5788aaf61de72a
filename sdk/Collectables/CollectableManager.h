#pragma once

#include <functional>
#include <map>

#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"
#include "sdk/Config/CollectableAnimationData.h"
#include "sdk/Foundation/Singleton.h"
#include "sdk/Foundation/eCollectableType.h"

namespace Engine {
class Canvas;
class GameObject;
}  // namespace Engine

namespace BrindleSDKSlim {

class CollectableUpdater;
class UniversalCollectableSender;

// Knows the HUD's counters, one default per collectable type, shows the floating earn messages on
// the world canvas of its own object, and flies rewards from any point through the HUD's sender.
class CollectableManager : public Singleton<CollectableManager> {
 public:
  bool m_IsOverrideCollectableParent = false;
  Engine::Ref<Engine::GameObject> m_DefaultCollectableParent;

  // Null for a type without a counter.
  CollectableUpdater* DefaultCollectableTarget(eCollectableType i_Type);
  Engine::Canvas* HUDCanvas() const { return m_HUDCanvas.Get(); }
  Engine::Canvas* WorldCanvas() const { return m_WorldCanvas.Get(); }
  UniversalCollectableSender* CollectableSender() const { return m_CollectableSender.Get(); }

  // A pooled message rising at the world position.
  void ShowEarnMessage(eCollectableType i_CollectableType, float i_EarnAmount,
                       eCollectableEarnMessageAnimType i_AnimType, const Engine::Vector3& i_Position);
  // Flies the amount from a point (screen pixels, or world when not i_IsScreenSpace) to the
  // type's counter; without the universal sender it is added at once.
  void SendCollectables(eCollectableType i_CollectableType, int i_SendAmount, eCollectableSendAnimType i_AnimType,
                        const Engine::Vector3& i_Position, bool i_IsScreenSpace,
                        std::function<void()> i_CompleteCallback = {});
  // Finds the canvases and the counters; the counters again when the scene has changed.
  void SetRefs();

 protected:
  void OnStartEvent() override;

 private:
  Engine::Ref<Engine::Canvas> m_HUDCanvas;
  Engine::Ref<Engine::Canvas> m_WorldCanvas;
  Engine::Ref<UniversalCollectableSender> m_CollectableSender;
  std::map<eCollectableType, Engine::Ref<CollectableUpdater>> m_DefaultCollectableTargetDictionary;
};

}  // namespace BrindleSDKSlim
