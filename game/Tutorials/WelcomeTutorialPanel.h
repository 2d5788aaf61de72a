#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Coroutine.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Popfall {

class BuyDart;

// The welcome screen's hints for a new player, one at a time: buy a dart, merge two darts, press
// start. Each stays until its move is made; the store remembers each step, so a hint whose move
// was made never comes back, also after a restart.
class WelcomeTutorialPanel : public Engine::Component {
 public:
  static constexpr float k_MergeHandPeriod = 2.f;  // seconds between the hand's passes

  Engine::GameObject* BuyHint() const { return m_TutorialBuyDart.Get(); }
  Engine::GameObject* MergeHint() const { return m_TutorialMerge.Get(); }
  Engine::GameObject* GoHint() const { return m_TutorialGo.Get(); }
  Engine::RectTransform* MergeHand() const { return m_TutorialMergeHand.Get(); }

  virtual void SetRefs();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ChooseStep();
  void OnDartBought();
  void OnMergeDone();
  void OnRoundStarted();
  void DropStepSubscriptions();
  Engine::Coroutine MergeHandRoutine(float i_Period);
  void ShowMergeHand(float i_Period);

  Engine::Ref<Engine::GameObject> m_TutorialBuyDart;
  Engine::Ref<Engine::GameObject> m_TutorialMerge;
  Engine::Ref<Engine::GameObject> m_TutorialGo;
  Engine::Ref<Engine::RectTransform> m_TutorialMergeHand;
  Engine::Ref<BuyDart> m_BuyDart;
  Engine::CoroutineHandle m_MergeTutorialRoutine;
  // The open step's event stays heard while the screen is closed: the round starts as the
  // welcome screen closes.
  Engine::SubscriptionSet m_StepSubscriptions;
  Engine::Subscription m_BuySubscription;
};

}  // namespace Popfall
