#pragma once

#include "engine/Core/Ref.h"
#include "sdk/Collectables/AmountText.h"
#include "sdk/Collectables/FlightSender.h"
#include "sdk/Config/CollectableAnimationData.h"
#include "sdk/Foundation/eCollectableType.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace BrindleSDKSlim {

class CollectableUpdater;

// Gives a reward from a button or panel: shows the amount, and on Send flies it as tokens from
// its icon to the type's counter (or an override), each token adding its share as it lands.
class CollectableSender : public FlightSender {
 public:
  eCollectableType m_CollectableType = eCollectableType::Coin;
  eCollectableSendAnimType m_AnimType = eCollectableSendAnimType::Default;
  bool m_IsOverrideTarget = false;
  Engine::Ref<CollectableUpdater> m_OverrideTarget;
  bool m_IsOverrideAnimData = false;
  SendAnimData m_OverrideAnimData;
  bool m_IsDecreaseSendAmount = false;  // count the shown amount down as tokens leave
  bool m_IsUseTextFormat = false;
  bool m_IsHideBigNumbers = true;

  eCollectableType CollectableType() const { return m_CollectableType; }
  Engine::RectTransform* RectTransform() const { return m_RectTransform.Get(); }
  Engine::Text* CollectableText() const { return m_CollectableText.Text(); }
  Engine::RectTransform* CollectableIcon() const { return m_CollectableIcon.Get(); }

  void Awake() override;
  virtual void SetRefs();
  // Stores the amount and shows it.
  void Set(int i_CollectableAmount);
  // Shows the stored amount again (after m_CollectableAmount was written).
  void RefreshText();
  void Send(Callback i_CompleteCallback);
  void Send(Engine::RectTransform& i_SpawnRectTransform, Callback i_CompleteCallback);

  int m_CollectableAmount = 0;  // the amount to send

 protected:
  // Sends m_CollectableAmount from the spawn rect (none: it is added at once).
  void SendFrom(Engine::RectTransform* i_Spawn, Callback i_CompleteCallback);
  bool CanFly() const override;
  bool LaunchToken(int i_Value, FlightToken::LandedCallback i_OnLanded) override;
  void AddAtOnce(int i_Value) override;
  HapticsSettings Haptics() const override;
  void OnTokenSent() override;

  Engine::Ref<Engine::RectTransform> m_RectTransform;

 private:
  void ShowAmount(int i_Amount);
  Engine::RectTransform* Target() const;
  const SendAnimData& AnimData() const;

  AmountText m_CollectableText;
  Engine::Ref<Engine::RectTransform> m_CollectableIcon;
  Engine::Ref<Engine::RectTransform> m_SpawnRect;  // of the running send
};

}  // namespace BrindleSDKSlim
