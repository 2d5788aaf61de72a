/*
 * Stores one request in the sender's own fields, moves the sender to the screen point and passes
 * its rect to SendFrom, so the position must be set before that call.
 */
#include "sdk/Collectables/UniversalCollectableSender.h"

#include <utility>

#include "engine/UI/RectTransform.h"

namespace BrindleSDKSlim {

void UniversalCollectableSender::Send(eCollectableType i_CollectableType, int i_CollectableAmount,
                                      eCollectableSendAnimType i_AnimType, Engine::Vector2 i_ScreenPosition,
                                      Callback i_CompleteCallback) {
  m_CollectableType = i_CollectableType;
  m_CollectableAmount = i_CollectableAmount;
  m_AnimType = i_AnimType;
  // The same sender serves one request after another, so overrides left by an earlier one must not
  // reach this one.
  m_IsOverrideTarget = false;
  m_IsOverrideAnimData = false;
  // The screen point in the canvas's units, whatever the sender's anchors.
  if (m_RectTransform) m_RectTransform->SetScreenPosition(i_ScreenPosition);
  SendFrom(m_RectTransform.Get(), std::move(i_CompleteCallback));
}

}  // namespace BrindleSDKSlim
