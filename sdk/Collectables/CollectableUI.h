#pragma once

#include "engine/Core/Ref.h"
#include "sdk/Collectables/FlightToken.h"
#include "sdk/Config/CollectableAnimationData.h"
#include "sdk/Foundation/eCollectableType.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace BrindleSDKSlim {

// A pooled icon token of a collectable. Sent, it flies to a counter and adds the Value it carries
// to the stored amount of its type as it lands. A counter's receive burst throws it out of the
// counter's move target, shrinking and fading, and then gives it back to its pool; that adds
// nothing.
class CollectableUI : public FlightToken {
 public:
  int Value = 0;  // the amount this token carries

  eCollectableType CollectableType() const { return m_CollectableType; }

  void Awake() override;
  // Placed on i_OriginalTransform (its screen point and size) with the type's icon, opaque.
  void Initialize(Engine::RectTransform& i_OriginalTransform, eCollectableType i_Type);
  void Send(Engine::RectTransform& i_TargetTransform, const SendAnimData& i_AnimData,
            LandedCallback i_CompleteMoveCallback);
  void Receive(const ReceiveAnimData::BurstAnimData& i_AnimData);

 protected:
  int CarriedValue() const override { return Value; }
  // Adds the value to the stored amount of the type (which updates the counters).
  void PayOut() override;
  void ReturnToPool() override;
  virtual void OnReceiveComplete();

 private:
  Engine::Ref<Engine::Image> m_Image;
  eCollectableType m_CollectableType = eCollectableType::Coin;
};

}  // namespace BrindleSDKSlim
