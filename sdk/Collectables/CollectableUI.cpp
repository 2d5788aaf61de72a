#include "sdk/Collectables/CollectableUI.h"

#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Math/Random.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Pools/PoolManagerBase.h"

namespace BrindleSDKSlim {

namespace {

// Decoration draws from its own generator so the game's seeded sequence stays as it was.
Engine::Random& DecorationRandom() {
  static Engine::Random s_Random;
  return s_Random;
}

}  // namespace

void CollectableUI::Awake() { m_Image = GetGameObject().GetComponent<Engine::Image>(); }

void CollectableUI::Initialize(Engine::Transform& i_OriginalTransform, eCollectableType i_Type) {
  m_Type = i_Type;
  GetTransform().SetParent(&i_OriginalTransform, false);
  GetTransform().SetLocalPosition(Engine::Vector3(0.f));
  GetTransform().SetLocalScale(Engine::Vector3(1.f));
  if (auto* rect = GetGameObject().GetComponent<Engine::RectTransform>())
    rect->SetAnchoredPosition(Engine::Vector2(0.f));
  if (!m_Image) return;
  m_Image->color.a = 1.f;
  if (const CollectableData* data = GameConfigBase::Current().HUD.FindCollectableData(i_Type))
    m_Image->sprite = data->CollectableSprite;
}

void CollectableUI::Receive(const ReceiveAnimData::BurstAnimData& i_AnimData) {
  auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
  if (!rect) {
    OnReceiveComplete();
    return;
  }
  Engine::Random& random = DecorationRandom();
  const float angle = random.Range(0.f, 360.f) * 3.14159265f / 180.f;
  const float radius =
      random.Range(i_AnimData.BurstRadius * (1.f - i_AnimData.RadiusThickness), i_AnimData.BurstRadius);
  const Engine::Vector2 end = rect->AnchoredPosition() +
                              Engine::Vector2(std::cos(angle), std::sin(angle)) * radius +
                              i_AnimData.BurstOffset;
  const float duration = i_AnimData.MoveDuration;
  Engine::Tweens::Kill(&GetGameObject());
  if (i_AnimData.IsScale)
    Engine::Tweens::Scale(GetTransform(), Engine::Vector3(i_AnimData.FinalScale), duration)
        .SetEase(i_AnimData.ScaleEase);
  Engine::Ref<Engine::Image> image = m_Image;
  if (i_AnimData.IsFade && image)
    Engine::Tweens::To([image] { return image ? image->color.a : 0.f; },
                       [image](float i_Alpha) {
                         if (image) image->color.a = i_Alpha;
                       },
                       i_AnimData.FinalFadeValue, duration)
        .SetEase(i_AnimData.FadeEase)
        .SetTarget(&GetGameObject());
  Engine::Ref<Engine::RectTransform> moved = rect;
  Engine::Tweens::To([moved] { return moved ? moved->AnchoredPosition() : Engine::Vector2(0.f); },
                     [moved](Engine::Vector2 i_Position) {
                       if (moved) moved->SetAnchoredPosition(i_Position);
                     },
                     end, duration)
      .SetEase(i_AnimData.MoveEase)
      .SetTarget(&GetGameObject())
      .OnComplete([this] { OnReceiveComplete(); });
}

void CollectableUI::OnReceiveComplete() {
  if (PoolManagerBase::IsInstanceNull()) {
    GetGameObject().SetActive(false);
    return;
  }
  PoolManagerBase::Instance().Queue(ePoolType::CollectableUI, &GetGameObject());
}

}  // namespace BrindleSDKSlim
