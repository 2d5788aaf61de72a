/*
 * Takes an icon token through one of two trips, each prepared by Initialize. Send leaves the
 * motion to Fly in the base class, with PayOut and ReturnToPool as the steps this class fills in.
 * Receive builds its own tweens and ends in ReturnToPool without touching PayOut. The tweens work
 * on the token's own members, so the object must not be reused before they end or are killed.
 */
#include "sdk/Collectables/CollectableUI.h"

#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "sdk/Collectables/TokenFlight.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Pools/PoolManagerBase.h"
#include "sdk/Storage/StorageManagerBase.h"

namespace BrindleSDKSlim {

void CollectableUI::Awake() {
  FlightToken::Awake();
  m_Image = GetGameObject().GetComponent<Engine::Image>();
}

void CollectableUI::Initialize(Engine::RectTransform& i_OriginalTransform, eCollectableType i_Type) {
  m_CollectableType = i_Type;
  PlaceAt(i_OriginalTransform);
  if (!m_Image) return;
  // A receive burst may have faded the icon on its last trip; without this a reused token could
  // start out invisible.
  m_Image->color.a = 1.f;
  if (const CollectableData* data = GameConfigBase::Current().HUD.FindCollectableData(i_Type))
    m_Image->sprite = data->CollectableSprite;
}

void CollectableUI::Send(Engine::RectTransform& i_TargetTransform, const SendAnimData& i_AnimData,
                         LandedCallback i_CompleteMoveCallback) {
  Fly(i_TargetTransform, i_AnimData.AnimMode, i_AnimData.LinearAnimMode, i_AnimData.BurstAnimMode,
      std::move(i_CompleteMoveCallback));
}

void CollectableUI::PayOut() {
  // The type comes from Initialize and Value from the caller, so both must be set before the token
  // lands.
  if (!StorageManagerBase::IsInstanceNull()) StorageManagerBase::Instance().AddCollectable(m_CollectableType, Value);
}

void CollectableUI::ReturnToPool() {
  if (PoolManagerBase::IsInstanceNull()) {
    GetGameObject().SetActive(false);
    return;
  }
  PoolManagerBase::Instance().Queue(ePoolType::CollectableUI, &GetGameObject());
}

void CollectableUI::Receive(const ReceiveAnimData::BurstAnimData& i_AnimData) {
  Engine::RectTransform* rect = m_RectTransform.Get();
  // With nothing to move, the burst ends at once, so the token still gets back to its pool.
  if (!rect) {
    OnReceiveComplete();
    return;
  }
  // The end is relative to where the token stands, so Initialize has to come first. From (0, 0), a
  // ring point of (60, 80) and an offset of (0, 20) lead to (60, 100).
  const Engine::Vector2 end =
      rect->AnchoredPosition() +
      TokenFlight::RingPoint(i_AnimData.BurstRadius, i_AnimData.RadiusThickness, i_AnimData.IsLimitAngle,
                             i_AnimData.AngleLimitMin, i_AnimData.AngleLimitMax) +
      i_AnimData.BurstOffset;
  const float duration = i_AnimData.MoveDuration;
  // Clears tweens left from an earlier trip. It must come before the new ones, which have the same
  // target and would be killed too.
  Engine::Tweens::Kill(&GetGameObject());
  if (i_AnimData.IsScale)
    Engine::Tweens::Scale(GetTransform(), Engine::Vector3(i_AnimData.FinalScale), duration)
        .SetEase(i_AnimData.ScaleEase);
  if (i_AnimData.IsRotate) {
    // A RotateOffsetMax of 90 gives a turn between -90 and 90 degrees about z, added to the
    // present rotation.
    const float turn = TokenFlight::DecorationRange(-i_AnimData.RotateOffsetMax, i_AnimData.RotateOffsetMax);
    Engine::Tweens::LocalRotate(GetTransform(), Engine::Vector3(0.f, 0.f, turn), duration,
                                Engine::eRotateMode::LocalAxisAdd)
        .SetEase(i_AnimData.RotateEase);
  }
  // The steps capture only this token (a captured handle would not fit in the step's function
  // and cost an allocation per icon); they target its object, so they die with it.
  if (i_AnimData.IsFade && m_Image)
    Engine::Tweens::To([this] { return m_Image ? m_Image->color.a : 0.f; },
                       [this](float i_Alpha) {
                         if (m_Image) m_Image->color.a = i_Alpha;
                       },
                       i_AnimData.FinalFadeValue, duration)
        .SetEase(i_AnimData.FadeEase)
        .SetTarget(&GetGameObject());
  // Movement is the one part that runs whatever the settings switch off, so it carries the
  // completion. Scale, turn and fade share its duration and are not cut short when the token is
  // returned.
  Engine::Tweens::To([this] { return m_RectTransform ? m_RectTransform->AnchoredPosition() : Engine::Vector2(0.f); },
                     [this](Engine::Vector2 i_Position) {
                       if (m_RectTransform) m_RectTransform->SetAnchoredPosition(i_Position);
                     },
                     end, duration)
      .SetEase(i_AnimData.MoveEase)
      .SetTarget(&GetGameObject())
      .OnComplete([this] { OnReceiveComplete(); });
}

void CollectableUI::OnReceiveComplete() { ReturnToPool(); }

}  // namespace BrindleSDKSlim
