#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Coroutine.h"
#include "engine/Core/Ref.h"
#include "sdk/Collectables/FlightToken.h"
#include "sdk/Config/eHapticType.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace BrindleSDKSlim {

// What every coin and collectable sender shares: it splits an amount over tokens that leave one
// after another, counts them as they land, plays the landing haptics under a cooldown, and runs
// the completion exactly once, when the last token has landed. A sender that cannot fly at all
// adds the whole amount at once and completes on the next frame; switched off mid-send, it adds
// what had not left yet.
class FlightSender : public Engine::Component {
 public:
  using Callback = std::function<void()>;

  bool IsSending() const { return m_IsSending; }
  int SendingAmount() const { return m_SendingAmount; }
  int SentCollectableAmount() const { return m_SentCollectableAmount; }
  int ReceivedCollectableAmount() const { return m_ReceivedCollectableAmount; }
  // Haptics are cooling down: a landing now plays none.
  bool IsHapticsCooldown() const;

  void OnDisable() override;

 protected:
  struct HapticsSettings {
    bool playOnReceive = true;
    eHapticType received = eHapticType::Selection;
    eHapticType complete = eHapticType::MediumImpact;
    float cooldown = 0.f;  // s of game time
  };
  struct SendPlan {
    int amount = 0;
    int tokens = 1;
    std::function<float(int i_Index, int i_Count)> delayAfter;
    bool waitEvenWhenZero = false;  // the older coins wait a frame between tokens even at 0 s
  };

  // Starts a send, replacing the stored completion; a send still running is finished first.
  void StartSend(const SendPlan& i_Plan, Callback i_CompleteCallback);
  // Whether tokens can fly now (a target, a pool); a false answer is logged once per send.
  virtual bool CanFly() const = 0;
  // Takes a token, places it and sends it off; false when none could be had.
  virtual bool LaunchToken(int i_Value, FlightToken::LandedCallback i_OnLanded) = 0;
  // Pays a share without a flight.
  virtual void AddAtOnce(int i_Value) = 0;
  virtual HapticsSettings Haptics() const = 0;
  // After each token has left (the text's count-down).
  virtual void OnTokenSent() {}

 private:
  Engine::Coroutine SendRoutine(SendPlan i_Plan, int i_Send);
  void OnTokenLanded(int i_Send, int i_Value, bool i_Flew);
  // Pays what has not left, counting it as landed.
  void PayUnsent();
  void CompleteLater(int i_Send);
  void Complete();
  void PlayHaptic(eHapticType i_Type);

  Callback m_SendCompleteCallback;
  int m_SendingAmount = 0;
  int m_SentCollectableAmount = 0;
  int m_ReceivedCollectableAmount = 0;
  int m_TokenCount = 0;
  int m_TokensLeft = 0;    // not yet sent off
  int m_TokensLanded = 0;  // landed or paid at once
  int m_Send = 0;          // which send the tokens in the air belong to
  bool m_IsSending = false;
  double m_HapticsCooldownEnd = -1.0;  // game time
  Engine::CoroutineHandle m_Routine;
};

}  // namespace BrindleSDKSlim
