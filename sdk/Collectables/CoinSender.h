#pragma once

#include "engine/Core/Ref.h"
#include "sdk/Collectables/AmountText.h"
#include "sdk/Collectables/FlightSender.h"
#include "sdk/Config/EarnObjectData.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace BrindleSDKSlim {

class CollectableContainer;

// The older coin-only sender, used while the HUD does not use collectables: an exact number of
// coins fly from its icon to the HUD's money counter (or an override), each adding its share of
// the money as it lands.
class CoinSender : public FlightSender {
 public:
  bool m_IsUseTextFormat = false;
  bool m_IsOverrideTarget = false;
  Engine::Ref<CollectableContainer> m_CoinsTarget;
  eCoinSenderType m_CoinSenderType = eCoinSenderType::Default;
  EarnObjectUIAnimData m_EarnObjectUIAnimData;  // used when the type is Override
  bool m_IsDecreaseSendAmount = false;
  int m_CoinsValue = 0;  // the amount to send

  Engine::Text* CoinText() const { return m_CoinText.Text(); }
  Engine::RectTransform* CoinIcon() const { return m_CoinIcon.Get(); }

  void Awake() override;
  virtual void SetRefs();
  // Stores the amount and shows it (never shortened).
  void SetCoins(int i_CoinsAmount);
  // Shows m_CoinsValue again.
  void RefreshText();
  void SendCoins(Callback i_CompleteCallback);

 protected:
  bool CanFly() const override;
  bool LaunchToken(int i_Value, FlightToken::LandedCallback i_OnLanded) override;
  void AddAtOnce(int i_Value) override;
  HapticsSettings Haptics() const override;
  void OnTokenSent() override;

 private:
  void ShowAmount(int i_Amount);
  Engine::RectTransform* Target() const;
  const EarnObjectUIAnimData& AnimData() const;

  AmountText m_CoinText;
  Engine::Ref<Engine::RectTransform> m_CoinIcon;
};

}  // namespace BrindleSDKSlim
