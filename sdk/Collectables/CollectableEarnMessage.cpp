#include "sdk/Collectables/CollectableEarnMessage.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Foundation/BigNumberText.h"
#include "sdk/Foundation/NamedChild.h"
#include "sdk/Pools/PoolManagerBase.h"

namespace BrindleSDKSlim {

void CollectableEarnMessage::Awake() { SetRefs(); }

void CollectableEarnMessage::SetRefs() {
  Engine::GameObject& root = GetGameObject();
  m_CanvasGroup = root.GetComponentInChildren<Engine::CanvasGroup>(true);
  m_Panel = NamedChild<Engine::Image>(root, "Background");
  m_Text = NamedChild<Engine::Text>(root, "Text");
  m_Icon = NamedChild<Engine::Image>(root, "Icon");
  m_EarnParticles = NamedChild<Engine::ParticleSystem>(root, "Earn Particles");
}

void CollectableEarnMessage::OnDisable() { m_Sequence.Kill(); }

void CollectableEarnMessage::ShowMessage(eCollectableType i_Type, float i_Amount,
                                         eCollectableEarnMessageAnimType i_AnimType,
                                         const Engine::Vector3& i_Position) {
  m_AnimType = i_AnimType;
  m_CollectableType = i_Type;
  m_EarnAmount = i_Amount;
  m_SpawnPosition = i_Position;
  const HUDVariablesEditorBase& hud = GameConfigBase::Current().HUD;
  const EarnMessageAnimData& data = hud.AnimationData.EarnMessage(i_AnimType);
  if (m_CanvasGroup) m_CanvasGroup->GetTransform().SetLocalScale(Engine::Vector3(data.SizeMultiplier));
  GetTransform().SetLocalScale(Engine::Vector3(0.f));
  // The world canvas may be scaled: positions and rises are turned into its units.
  const Engine::Transform* canvas = GetTransform().Parent();
  const float scale = canvas ? canvas->LossyScale().y : 1.f;
  m_UnitsPerWorld = scale > 0.f ? 1.f / scale : 1.f;
  const Engine::Vector3 local = canvas ? canvas->InverseTransformPoint(i_Position) : i_Position;
  if (auto* rect = GetGameObject().GetComponent<Engine::RectTransform>())
    rect->SetAnchoredPosition(Engine::Vector2(local.x, local.y));
  if (m_Icon)
    if (const CollectableData* collectable = hud.FindCollectableData(i_Type))
      m_Icon->sprite = collectable->CollectableSprite;
  PlaySimpleText(data);
  SetText();
}

void CollectableEarnMessage::SetText() {
  if (!m_Text) return;
  const long long amount = static_cast<long long>(m_EarnAmount);
  if (!m_IsUseTextFormat) {
    m_Text->SetText("+" + std::to_string(amount));
    return;
  }
  if (!m_TextFormat) m_TextFormat = m_Text->GetText();
  m_Text->SetText(FormatNumberInto(*m_TextFormat, amount, m_IsHideBigNumbers));
}

void CollectableEarnMessage::PlaySimpleText(const EarnMessageAnimData& i_Data) {
  const EarnMessageAnimData::SimpleTextAnimData& s = i_Data.SimpleTextAnimMode;
  if (m_Panel) {
    m_Panel->SetEnabled(s.IsShowPanel);
    if (s.IsShowPanel) m_Panel->color = s.PanelColor;
  }
  if (!s.IsShowPanel) {
    if (m_Text) m_Text->SetEnabled(s.IsShowText);
    if (m_Icon) m_Icon->SetEnabled(s.IsShowText);
  }
  m_Sequence.Kill();
  auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
  Engine::Ref<Engine::RectTransform> moved = rect;
  Engine::Ref<Engine::CanvasGroup> group = m_CanvasGroup;
  auto alpha = [group](float i_To, float i_Duration) {
    return Engine::Tweens::To([group] { return group ? group->alpha : 0.f; },
                              [group](float i_Value) {
                                if (group) group->alpha = i_Value;
                              },
                              i_To, i_Duration);
  };
  auto rise = [moved, units = m_UnitsPerWorld](float i_By, float i_Duration) {
    return Engine::Tweens::Float(0.f, i_By * units, i_Duration, [moved, last = 0.f](float i_Value) mutable {
      if (!moved) return;
      Engine::Vector2 position = moved->AnchoredPosition();
      position.y += i_Value - last;
      last = i_Value;
      moved->SetAnchoredPosition(position);
    });
  };
  if (group) group->alpha = s.StartFade;
  GetTransform().SetLocalScale(Engine::Vector3(s.StartScale));
  if (rect)
    rect->SetAnchoredPosition(rect->AnchoredPosition() +
                              Engine::Vector2(0.f, s.StartOffset * m_UnitsPerWorld));
  Engine::Transform& self = GetTransform();
  m_Sequence = Engine::Tweens::Sequence();
  struct Stage {
    float duration, scale, fade, offset;
    Engine::Ease ease;
  };
  const Stage stages[] = {
      {s.AppearDuration, s.AppearScale, s.AppearFade, s.AppearOffset, s.AppearEase},
      {s.MoveDuration, s.MoveScale, s.MoveFade, s.MoveOffset, s.MoveEase},
      {s.DisappearDuration, s.DisappearScale, s.DisappearFade, s.DisappearOffset, s.DisappearEase}};
  for (const Stage& stage : stages) {
    m_Sequence.Append(
        Engine::Tweens::Scale(self, Engine::Vector3(stage.scale), stage.duration).SetEase(stage.ease));
    m_Sequence.Join(alpha(stage.fade, stage.duration).SetEase(stage.ease));
    m_Sequence.Join(rise(stage.offset, stage.duration).SetEase(stage.ease));
  }
  if (i_Data.IsSpawnParticles) {
    const EarnMessageAnimData::ParticlesData particles = i_Data.Particles;
    Engine::Tweens::DelayedCall(
        particles.SpawnDelay, [this, particles] { SpawnParticles(particles); }, true)
        .SetTarget(&GetGameObject());
  }
  m_Sequence.SetTarget(&GetGameObject());
  m_Sequence.OnComplete([this] { ReturnToPool(); });
}

void CollectableEarnMessage::SpawnParticles(const EarnMessageAnimData::ParticlesData& i_Data) {
  if (!m_EarnParticles) return;
  Engine::ParticleSystem& system = *m_EarnParticles;
  const CollectableData* collectable = GameConfigBase::Current().HUD.FindCollectableData(m_CollectableType);
  if (collectable && !collectable->ParticlesMaterial.empty()) system.texture = collectable->ParticlesMaterial;
  system.startLifetime = Engine::MinMaxFloat(i_Data.ParticlesLifetime.x, i_Data.ParticlesLifetime.y);
  // One factor for the three axes; billboards use the largest of the type's per-axis sizes.
  const Engine::Vector3 axes = collectable ? collectable->ParticlesSize : Engine::Vector3(1.f);
  const float axis = std::max(axes.x, std::max(axes.y, axes.z));
  system.startSize = Engine::MinMaxFloat(i_Data.ParticlesSize.x * axis, i_Data.ParticlesSize.y * axis);
  system.startSpeed = Engine::MinMaxFloat(i_Data.Speed.x, i_Data.Speed.y);
  system.shapeAngle = i_Data.SpawnConeAngle;
  system.shapeRadius = i_Data.SpawnConeRadius;
  system.bursts = {Engine::ParticleBurst{0.f, i_Data.BurstCount(m_EarnAmount)}};
  Engine::Transform& transform = system.GetTransform();
  transform.SetPosition(m_SpawnPosition + i_Data.SpawnParticlesOffset);
  // The cone opens along local +z: turned to face world up.
  transform.SetEulerAngles(Engine::Vector3(-90.f, 0.f, 0.f));
  system.Play();
}

void CollectableEarnMessage::ReturnToPool() {
  if (PoolManagerBase::IsInstanceNull()) {
    GetGameObject().SetActive(false);
    return;
  }
  PoolManagerBase::Instance().Queue(ePoolType::CollectableEarnMessage, &GetGameObject());
}

}  // namespace BrindleSDKSlim
