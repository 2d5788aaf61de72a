/*
 * Plays a short pop-up for an earned amount, from placing it on the canvas to handing it back.
 * ShowMessage stores the request, converts the world position, starts the animation and writes the
 * text. The animation is a sequence of three tweens that feed ShowStage, and its completion calls
 * ReturnToPool. Particles run on a separate delayed call that reads the stored amount, type and
 * position when it fires, so those fields must keep their values until then.
 */
#include "sdk/Collectables/CollectableEarnMessage.h"

#include <algorithm>
#include <cmath>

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

// Finds the parts by type or child name. Later code checks each one before use, so an object
// without, say, a panel or particles still shows the rest.
void CollectableEarnMessage::SetRefs() {
  Engine::GameObject& root = GetGameObject();
  m_CanvasGroup = root.GetComponentInChildren<Engine::CanvasGroup>(true);
  m_Panel = NamedChild<Engine::Image>(root, "Background");
  m_Text = NamedChild<Engine::Text>(root, "Text");
  m_Icon = NamedChild<Engine::Image>(root, "Icon");
  m_EarnParticles = NamedChild<Engine::ParticleSystem>(root, "Earn Particles");
  m_Rect = root.GetComponent<Engine::RectTransform>();
}

// Stops the steps from moving a message that has been put away. The delayed particle call is not
// part of m_Sequence; PlaySimpleText clears it by target before the next run.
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
  // The size multiplier goes on the canvas group's transform, because ShowStage rewrites this
  // object's own scale at each step.
  if (m_CanvasGroup) m_CanvasGroup->GetTransform().SetLocalScale(Engine::Vector3(data.SizeMultiplier));
  GetTransform().SetLocalScale(Engine::Vector3(0.f));
  // The world canvas may be scaled: positions and rises are turned into its units.
  const Engine::Transform* canvas = GetTransform().Parent();
  const float scale = canvas ? canvas->LossyScale().y : 1.f;
  // PlaySimpleText multiplies its offsets by this, so it has to be set first. With a canvas scale
  // of 0.01 it is 100, and an offset of 0.5 becomes 50 canvas units; a scale of zero or less gives
  // 1 and avoids the division.
  m_UnitsPerWorld = scale > 0.f ? 1.f / scale : 1.f;
  const Engine::Vector3 local = canvas ? canvas->InverseTransformPoint(i_Position) : i_Position;
  if (m_Rect) m_Rect->SetAnchoredPosition(Engine::Vector2(local.x, local.y));
  if (m_Icon)
    if (const CollectableData* collectable = hud.FindCollectableData(i_Type))
      m_Icon->sprite = collectable->CollectableSprite;
  PlaySimpleText(data);
  SetText();
}

void CollectableEarnMessage::SetText() {
  if (!m_Text) return;
  // The fraction is cut off, not rounded: 12.9 shows as 12.
  const long long amount = static_cast<long long>(m_EarnAmount);
  if (!m_IsUseTextFormat) {
    m_Text->SetText("+" + std::to_string(amount));
    return;
  }
  // The text's first content is the format. It must be read before the first formatted write,
  // since afterwards the text holds a finished number and the place for the amount is gone.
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
  // A message taken back early may still have its particles to come.
  m_Sequence.Kill();
  Engine::Tweens::Kill(&GetGameObject());
  Engine::RectTransform* rect = m_Rect.Get();
  if (m_CanvasGroup) m_CanvasGroup->alpha = s.StartFade;
  GetTransform().SetLocalScale(Engine::Vector3(s.StartScale));
  if (rect)
    rect->SetAnchoredPosition(rect->AnchoredPosition() +
                              Engine::Vector2(0.f, s.StartOffset * m_UnitsPerWorld));
  // Each stage is one tween that moves scale, fade and rise together (they share its duration
  // and ease): three steps in the sequence, not nine, and their functions capture only this
  // message and the stage, so a pop allocates nothing. The sequence targets this object.
  m_Stages = {{{s.StartScale, s.AppearScale, s.StartFade, s.AppearFade, s.AppearOffset * m_UnitsPerWorld},
               {s.AppearScale, s.MoveScale, s.AppearFade, s.MoveFade, s.MoveOffset * m_UnitsPerWorld},
               {s.MoveScale, s.DisappearScale, s.MoveFade, s.DisappearFade, s.DisappearOffset * m_UnitsPerWorld}}};
  const float durations[] = {s.AppearDuration, s.MoveDuration, s.DisappearDuration};
  const Engine::Ease eases[] = {s.AppearEase, s.MoveEase, s.DisappearEase};
  m_Sequence = Engine::Tweens::Sequence();
  for (std::size_t i = 0; i < m_Stages.size(); ++i)
    m_Sequence.Append(
        Engine::Tweens::Float(0.f, 1.f, durations[i], [this, i](float i_Progress) { ShowStage(i, i_Progress); })
            .SetEase(eases[i]));
  if (i_Data.IsSpawnParticles) {
    // Copied into a member because the call fires after this method has returned, and its function
    // captures just this message.
    m_Particles = i_Data.Particles;
    Engine::Tweens::DelayedCall(m_Particles.SpawnDelay, [this] { SpawnParticles(m_Particles); }, true)
        .SetTarget(&GetGameObject());
  }
  m_Sequence.SetTarget(&GetGameObject());
  m_Sequence.OnComplete([this] { ReturnToPool(); });
}

void CollectableEarnMessage::ShowStage(std::size_t i_Stage, float i_Progress) {
  Stage& stage = m_Stages[i_Stage];
  GetTransform().SetLocalScale(Engine::Vector3(std::lerp(stage.fromScale, stage.toScale, i_Progress)));
  if (m_CanvasGroup) m_CanvasGroup->alpha = std::lerp(stage.fromFade, stage.toFade, i_Progress);
  if (m_Rect) {
    Engine::Vector2 position = m_Rect->AnchoredPosition();
    // Adds the step since the last call, so each stage goes on from where the one before it ended.
    // With a rise of 50, going from 0.2 to 0.5 adds 15. If an ease overshoots 1 and comes back,
    // the step turns negative and takes the excess away.
    position.y += (i_Progress - stage.shown) * stage.rise;
    m_Rect->SetAnchoredPosition(position);
  }
  stage.shown = i_Progress;
}

void CollectableEarnMessage::SpawnParticles(const EarnMessageAnimData::ParticlesData& i_Data) {
  if (!m_EarnParticles) return;
  Engine::ParticleSystem& system = *m_EarnParticles;
  const CollectableData* collectable = GameConfigBase::Current().HUD.FindCollectableData(m_CollectableType);
  if (collectable && !collectable->ParticlesMaterial.empty()) system.texture = collectable->ParticlesMaterial;
  system.startLifetime = Engine::MinMaxFloat(i_Data.ParticlesLifetime.x, i_Data.ParticlesLifetime.y);
  // One factor for the three axes; billboards use the largest of the type's per-axis sizes.
  const Engine::Vector3 axes = collectable ? collectable->ParticlesSize : Engine::Vector3(1.f);
  // Axes of (1, 2, 0.5) give a factor of 2, so a ParticlesSize of 0.1 to 0.3 becomes 0.2 to 0.6.
  // Without data for the type the factor is 1.
  const float axis = std::max(axes.x, std::max(axes.y, axes.z));
  system.startSize = Engine::MinMaxFloat(i_Data.ParticlesSize.x * axis, i_Data.ParticlesSize.y * axis);
  system.startSpeed = Engine::MinMaxFloat(i_Data.Speed.x, i_Data.Speed.y);
  system.shapeAngle = i_Data.SpawnConeAngle;
  system.shapeRadius = i_Data.SpawnConeRadius;
  system.bursts = {Engine::ParticleBurst{0.f, i_Data.BurstCount(m_EarnAmount)}};
  Engine::Transform& transform = system.GetTransform();
  // Uses the stored earn position, not the message's own, which may have risen during the delay.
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
