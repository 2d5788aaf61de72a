#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "sdk/Config/CollectableAnimationData.h"
#include "sdk/Foundation/eCollectableType.h"

namespace Engine {
class Image;
class Transform;
}  // namespace Engine

namespace BrindleSDKSlim {

// A pooled icon token of a collectable. A counter's receive burst throws it out of the counter's
// move target, shrinking and fading, and then gives it back to its pool; it adds nothing.
class CollectableUI : public Engine::Component {
 public:
  void Awake() override;
  // Placed on i_OriginalTransform with the type's icon.
  void Initialize(Engine::Transform& i_OriginalTransform, eCollectableType i_Type);
  void Receive(const ReceiveAnimData::BurstAnimData& i_AnimData);

 protected:
  virtual void OnReceiveComplete();

 private:
  Engine::Ref<Engine::Image> m_Image;
  eCollectableType m_Type = eCollectableType::Coin;
};

}  // namespace BrindleSDKSlim
