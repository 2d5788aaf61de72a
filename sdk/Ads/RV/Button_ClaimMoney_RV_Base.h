#pragma once

#include <cstddef>
#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"
#include "sdk/Ads/Manager/eRewardVideoCallResult.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace BrindleSDKSlim {

class CoinSender;
class CollectableSender;
class ExtendedButton_RV;
class Rotator;
class Scaler;

// A claim offer with a swinging needle ("Reward Arrow") over a dial: while its rewarded-video
// button is enabled the needle's angle picks a money multiplier, and the amount shown is the base
// reward times it. A press stops the needle; a video that ends with success pays the amount where
// the needle stopped, flying it to the money counter. The two variants differ in how the dial
// maps angles to multipliers.
class Button_ClaimMoney_RV_Base : public Engine::Component {
 public:
  using ResultCallback = std::function<void(eRewardVideoCallResult)>;
  using Action = std::function<void()>;
  static constexpr const char* k_Placement = "LevelCompleted_ClaimRV";

  int m_MoneyToReceive = 90;
  int m_MoneyMultiplier = 2;
  int m_LastMultiplierPick = 0;
  bool m_ResetEventsWhenDisabled = true;
  Engine::Event<eRewardVideoCallResult> m_OnRewardVideoCallback;
  Engine::Event<> m_OnClaimSuccess;
  Engine::Event<> m_OnClaimFailed;
  Engine::Event<> m_OnClaimCompleted;

  // The amount shown and paid: the base reward times the multiplier.
  int m_MoneyToReceivedRV() const { return m_MoneyToReceive * m_MoneyMultiplier; }
  ExtendedButton_RV* ClaimRV() const { return m_ClaimRV.Get(); }
  Engine::Transform* RewardArrow() const;
  Rotator* RewardArrowRotator() const { return m_RewardArrowRotator.Get(); }
  CollectableSender* MultipliedCoinSender() const { return m_MultipliedCoinSender.Get(); }

  // The base reward and the screen's callbacks (added to those already set).
  void Set(int i_CoinAmount, ResultCallback i_Result, Action i_ClaimSuccess, Action i_ClaimFailed,
           Action i_ClaimCompleted);
  void SetCoins(int i_CoinAmount);
  void SetEvents(ResultCallback i_Result, Action i_ClaimSuccess, Action i_ClaimFailed, Action i_ClaimCompleted);
  void ResetEvents();
  // The needle's angle about the screen's normal, in (-180, 180] degrees.
  float NeedleAngle() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  virtual void SetRefs();

 protected:
  // The dial's sector holding the angle (the first listed on a shared bound), or -1.
  virtual int SectorOf(float i_Angle) const = 0;
  virtual int MultiplierOf(int i_Sector) const = 0;
  // Flies the amount with the collectable sender, completing with i_Completed.
  virtual void SendCollectables(CollectableSender& i_Sender, Action i_Completed) = 0;
  // The first sector i of i_Count bounds with bound(i+1) <= angle <= bound(i), or -1.
  static int FirstSectorHolding(float i_Angle, std::size_t i_Count, const std::function<float(std::size_t)>& i_Bound);
  static bool IsUsingCollectables();

  Engine::Ref<CollectableSender> m_MultipliedCoinSender;
  Engine::Ref<CoinSender> m_MultipliedCoinSenderLegacy;

 private:
  // Shows the amount on the sender in use.
  void RefreshAmount();
  // Sends the amount with the sender in use; false when it is missing.
  bool SendAmount(Action i_Completed);
  // Picks the multiplier of the needle's sector; a pulse of the amount shows a change.
  void UpdateMultiplier();
  void StartSwing();
  void PauseSwing();
  void OnResult(eRewardVideoCallResult i_Result);
  void OnCloseWithSuccess();
  void OnCloseWithFailure();
  void OnInteractivityChanged(bool i_Interactable);
  bool IsPicking() const;

  Engine::Ref<ExtendedButton_RV> m_ClaimRV;
  Engine::Ref<Engine::GameObject> m_RewardArrow;  // the needle
  Engine::Ref<Rotator> m_RewardArrowRotator;
  Engine::Ref<Scaler> m_CoinGroupScaler;
  Engine::Quaternion m_LastPickedAngle = glm::identity<Engine::Quaternion>();
};

}  // namespace BrindleSDKSlim
