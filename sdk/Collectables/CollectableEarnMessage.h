#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"
#include "engine/Tween/TweenSequence.h"
#include "sdk/Config/CollectableAnimationData.h"
#include "sdk/Foundation/eCollectableType.h"

namespace Engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace Engine

namespace BrindleSDKSlim {

// The pooled floating "+N" shown where money was earned: it appears, rises, fades and goes back
// to its pool, with a puff of particles.
class CollectableEarnMessage : public Engine::Component {
 public:
  bool m_IsUseTextFormat = true;
  bool m_IsHideBigNumbers = true;

  Engine::Text* MessageText() const { return m_Text.Get(); }
  Engine::CanvasGroup* Group() const { return m_CanvasGroup.Get(); }
  Engine::ParticleSystem* EarnParticles() const { return m_EarnParticles.Get(); }
  bool IsShowing() const { return m_Sequence.IsActive(); }

  void Awake() override;
  void OnDisable() override;
  void ShowMessage(eCollectableType i_Type, float i_Amount, eCollectableEarnMessageAnimType i_AnimType,
                   const Engine::Vector3& i_Position);

 private:
  void SetRefs();
  void SetText();
  void PlaySimpleText(const EarnMessageAnimData& i_Data);
  // Shows i_Progress (0..1) of one stage of the animation.
  void ShowStage(std::size_t i_Stage, float i_Progress);
  void SpawnParticles(const EarnMessageAnimData::ParticlesData& i_Data);
  void ReturnToPool();

  Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
  Engine::Ref<Engine::Image> m_Panel;
  Engine::Ref<Engine::Text> m_Text;
  Engine::Ref<Engine::Image> m_Icon;
  Engine::Ref<Engine::ParticleSystem> m_EarnParticles;
  Engine::Ref<Engine::RectTransform> m_Rect;
  EarnMessageAnimData::ParticlesData m_Particles;  // of the message showing, spawned after its delay
  // Appear, move and disappear: where each takes scale and fade, how far it rises (canvas
  // units) and how much of it has been shown.
  struct Stage {
    float fromScale = 1.f, toScale = 1.f;
    float fromFade = 1.f, toFade = 1.f;
    float rise = 0.f;
    float shown = 0.f;
  };
  std::array<Stage, 3> m_Stages{};
  float m_EarnAmount = 0.f;
  Engine::Vector3 m_SpawnPosition{0.f};
  float m_UnitsPerWorld = 1.f;  // canvas units in one world unit
  eCollectableEarnMessageAnimType m_AnimType = eCollectableEarnMessageAnimType::Default;
  eCollectableType m_CollectableType = eCollectableType::Coin;
  std::optional<std::string> m_TextFormat;
  Engine::TweenSequence m_Sequence;
};

}  // namespace BrindleSDKSlim
