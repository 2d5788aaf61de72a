/*
 * Splits an amount into shares, launches one token per share from a coroutine and counts the
 * landings until the completion can run. StartSend resets the counters, SendRoutine books shares
 * as sent and OnTokenLanded books them as received. Shares that cannot fly are paid through
 * AddAtOnce, and if they end the send, its completion is deferred. The number m_Send ties landings
 * and deferred completions to their send, so late ones of a replaced send change nothing.
 */
#include "sdk/Collectables/FlightSender.h"

#include <algorithm>
#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Tween/Tweens.h"
#include "sdk/Foundation/TweenIDsBase.h"
#include "sdk/Menus/Sound/HapticManager.h"

namespace BrindleSDKSlim {

bool FlightSender::IsHapticsCooldown() const { return Engine::Time::TimeSinceStart() < m_HapticsCooldownEnd; }

void FlightSender::OnDisable() {
  if (!m_IsSending || m_TokensLeft == 0) return;
  PayUnsent();
  // Holds only when no token is in the air; otherwise the last landing completes the send.
  if (m_TokensLanded == m_TokenCount) CompleteLater(m_Send);
}

void FlightSender::StartSend(const SendPlan& i_Plan, Callback i_CompleteCallback) {
  if (m_IsSending) PayUnsent();  // its tokens in the air still pay as they land
  StopCoroutine(m_Routine);
  ++m_Send;
  m_IsSending = true;
  m_SendCompleteCallback = std::move(i_CompleteCallback);
  m_SendingAmount = i_Plan.amount;
  m_SentCollectableAmount = 0;
  m_ReceivedCollectableAmount = 0;
  // At least one token, because SendRoutine divides by this count.
  m_TokenCount = std::max(i_Plan.tokens, 1);
  m_TokensLeft = m_TokenCount;
  m_TokensLanded = 0;
  if (!GetGameObject().ActiveInHierarchy() || !CanFly()) {
    Engine::Log::Warn("{}: nothing to fly to or with; {} added at once", GetGameObject().GetName(), i_Plan.amount);
    PayUnsent();
    CompleteLater(m_Send);
    return;
  }
  m_Routine = StartCoroutine(SendRoutine(i_Plan, m_Send));
}

Engine::Coroutine FlightSender::SendRoutine(SendPlan i_Plan, int i_Send) {
  const int count = m_TokenCount;
  const int share = i_Plan.amount / count;
  const int remainder = i_Plan.amount % count;
  Engine::Ref<FlightSender> self = this;
  for (int i = 0; i < count; ++i) {
    // The last token takes the remainder: 10 over 3 tokens leaves as 3, 3 and 4.
    const int value = share + (i == count - 1 ? remainder : 0);
    // Booked as sent before the launch, so a PayUnsent set off from inside it does not pay this
    // share again.
    --m_TokensLeft;
    m_SentCollectableAmount += value;
    const bool flies = LaunchToken(value, [self, i_Send](int i_Value) {
      if (self) self->OnTokenLanded(i_Send, i_Value, true);
    });
    if (!flies) {
      AddAtOnce(value);
      OnTokenLanded(i_Send, value, false);
    }
    OnTokenSent();
    const float wait = i_Plan.delayAfter ? i_Plan.delayAfter(i, count) : 0.f;
    if (wait != 0.f || i_Plan.waitEvenWhenZero) co_await Engine::WaitForSeconds{wait};
  }
}

void FlightSender::OnTokenLanded(int i_Send, int i_Value, bool i_Flew) {
  if (i_Send != m_Send || !m_IsSending) return;  // a token of an earlier send: it has paid itself
  m_ReceivedCollectableAmount += i_Value;
  ++m_TokensLanded;
  const bool last = m_TokensLanded == m_TokenCount;
  if (!i_Flew) {
    if (last) CompleteLater(i_Send);
    return;
  }
  // The settings and the last flag are locals fixed before Complete, whose callback may start a
  // new send and reset the counters.
  const HapticsSettings haptics = Haptics();
  if (last) Complete();
  if (haptics.playOnReceive) PlayHaptic(last ? haptics.complete : haptics.received);
}

void FlightSender::PayUnsent() {
  StopCoroutine(m_Routine);
  // With 10 over 3 tokens and one gone, 3 is sent, so 7 is paid here and two tokens count as
  // landed.
  const int unsent = m_SendingAmount - m_SentCollectableAmount;
  if (m_TokensLeft > 0) AddAtOnce(unsent);
  m_SentCollectableAmount = m_SendingAmount;
  m_ReceivedCollectableAmount += unsent;
  m_TokensLanded += m_TokensLeft;
  m_TokensLeft = 0;
  OnTokenSent();
}

void FlightSender::CompleteLater(int i_Send) {
  Engine::Ref<FlightSender> self = this;
  Engine::Tweens::DelayedCall(0.f,
                              [self, i_Send] {
                                if (self && self->m_Send == i_Send && self->m_IsSending) self->Complete();
                              })
      .SetId(TweenIDsBase::NoKillOnReset);
}

void FlightSender::Complete() {
  // The flag is cleared and the callback moved out before the call, so the callback can start the
  // next send without its new state being wiped.
  m_IsSending = false;
  Callback done = std::move(m_SendCompleteCallback);
  m_SendCompleteCallback = {};
  if (done) done();
}

void FlightSender::PlayHaptic(eHapticType i_Type) {
  if (IsHapticsCooldown()) return;
  m_HapticsCooldownEnd = Engine::Time::TimeSinceStart() + Haptics().cooldown;
  HapticManager::Haptic(i_Type, false, true);
}

}  // namespace BrindleSDKSlim
