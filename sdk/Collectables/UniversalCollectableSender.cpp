#include "sdk/Collectables/UniversalCollectableSender.h"

#include <utility>

#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"

namespace BrindleSDKSlim {

void UniversalCollectableSender::Send(eCollectableType i_CollectableType, int i_CollectableAmount,
                                      eCollectableSendAnimType i_AnimType, Engine::Vector2 i_ScreenPosition,
                                      Callback i_CompleteCallback) {
  m_CollectableType = i_CollectableType;
  m_CollectableAmount = i_CollectableAmount;
  m_AnimType = i_AnimType;
  m_IsOverrideTarget = false;
  m_IsOverrideAnimData = false;
  if (m_RectTransform) {
    const Engine::Canvas* canvas = m_RectTransform->GetCanvas();
    const float scale = canvas && canvas->ScaleFactor() > 0.f ? canvas->ScaleFactor() : 1.f;
    m_RectTransform->SetAnchoredPosition(i_ScreenPosition / scale);
  }
  SendFrom(m_RectTransform.Get(), std::move(i_CompleteCallback));
}

}  // namespace BrindleSDKSlim
