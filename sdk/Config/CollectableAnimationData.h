#pragma once

#include <cstdint>
#include <map>

#include "engine/Core/MathTypes.h"
#include "engine/Data/ConfigReader.h"
#include "engine/Math/AnimationCurve.h"
#include "engine/Math/Color.h"
#include "engine/Tween/Ease.h"
#include "sdk/Config/FlightAnimData.h"
#include "sdk/Config/eHapticType.h"

namespace BrindleSDKSlim {

enum class eCollectableSendAnimType : std::int32_t { Default = 0, Level_Complete_Claim = 1, Level_Complete_No_Thanks = 2 };
enum class eCollectableReceiveAnimType : std::int32_t { Default = 0 };
enum class eCollectableEarnMessageAnimType : std::int32_t { Default = 0 };

// How a counter bursts icons when its amount changes.
struct ReceiveAnimData {
  enum class eShowMode : std::int32_t { OnIncreaseAmount = 0, OnDecreaseAmount = 1, Both = 2, None = 3 };

  struct BurstAnimData {
    int ItemCost = 1;  // amount per icon
    int MaxAmount = 15;
    float DelayBetween = 0.f;  // s
    Engine::AnimationCurve DelayCurve = Engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 1.f);
    float BurstRadius = 60.f;
    Engine::Vector2 BurstOffset{0.f};
    float RadiusThickness = 0.5f;  // 0..1: the inner share of the radius that stays empty
    bool IsLimitAngle = false;
    float AngleLimitMin = 0.f;  // degrees
    float AngleLimitMax = 360.f;
    float MoveDuration = 0.5f;  // s
    Engine::Ease MoveEase = Engine::Ease::OutQuad;
    bool IsRotate = false;
    float RotateOffsetMax = 90.f;  // degrees either way
    Engine::Ease RotateEase = Engine::Ease::OutQuad;
    bool IsScale = true;
    float FinalScale = 0.4f;
    Engine::Ease ScaleEase = Engine::Ease::InQuad;
    bool IsFade = true;
    float FinalFadeValue = 0.f;
    Engine::Ease FadeEase = Engine::Ease::InQuad;

    void Read(Engine::ConfigReader& i_Reader);
  };

  eShowMode ShowMode = eShowMode::OnIncreaseAmount;
  bool IsPunchIconScale = true;
  BurstAnimData IncreaseAnimMode;
  BurstAnimData DecreaseAnimMode;  // kept; a counter never bursts on a decrease

  void Read(Engine::ConfigReader& i_Reader);
};

// The floating "+N" over a pop, a chest or a power-up, and its particles.
struct EarnMessageAnimData {
  struct SimpleTextAnimData {
    bool IsShowPanel = false;
    bool IsShowText = true;
    Engine::Color PanelColor = Engine::Color(0.f, 0.f, 0.f, 0.4f);
    float StartScale = 0.5f, StartFade = 0.f, StartOffset = 0.f;
    float AppearDuration = 0.15f, AppearScale = 1.f, AppearFade = 1.f, AppearOffset = 0.6f;
    Engine::Ease AppearEase = Engine::Ease::OutBack;
    float MoveDuration = 0.5f, MoveScale = 1.f, MoveFade = 1.f, MoveOffset = 1.f;
    Engine::Ease MoveEase = Engine::Ease::Linear;
    float DisappearDuration = 0.25f, DisappearScale = 0.8f, DisappearFade = 0.f, DisappearOffset = 0.5f;
    Engine::Ease DisappearEase = Engine::Ease::InQuad;

    void Read(Engine::ConfigReader& i_Reader);
  };

  struct ParticlesData {
    float ItemCost = 1.f;  // amount per particle
    float MaxAmount = 10.f;
    Engine::Vector2 ParticlesLifetime{0.4f, 0.7f};
    Engine::Vector2 ParticlesSize{0.2f, 0.35f};
    Engine::Vector2 Speed{3.f, 6.f};
    float SpawnConeAngle = 35.f;  // degrees
    float SpawnConeRadius = 0.2f;
    Engine::Vector3 SpawnParticlesOffset{0.f};
    float SpawnDelay = 0.f;  // s, real time

    // The first burst's count: 1 when ItemCost is not above 0 or the quotient is not finite,
    // otherwise the whole part of max(1, min(amount / ItemCost, MaxAmount)).
    int BurstCount(float i_Amount) const;
    void Read(Engine::ConfigReader& i_Reader);
  };

  float SizeMultiplier = 1.f;
  SimpleTextAnimData SimpleTextAnimMode;
  bool IsSpawnParticles = true;
  ParticlesData Particles;

  void Read(Engine::ConfigReader& i_Reader);
};

// The haptics of tokens landing at a counter.
struct CollectableHapticsData {
  bool IsPlayHapticsOnReceive = true;
  eHapticType ReceivedHaptics = eHapticType::Selection;
  eHapticType CompleteHaptics = eHapticType::MediumImpact;
  float HapticsCooldown = 0.05f;  // s of game time

  void Read(Engine::ConfigReader& i_Reader);
};

// The collectables' animation settings; every look-up falls back to the Default entry.
struct CollectableAnimationData {
  std::map<eCollectableSendAnimType, SendAnimData> SendAnim{{eCollectableSendAnimType::Default, {}}};
  std::map<eCollectableReceiveAnimType, ReceiveAnimData> ReceiveAnim{
      {eCollectableReceiveAnimType::Default, {}}};
  std::map<eCollectableEarnMessageAnimType, EarnMessageAnimData> EarnMessageAnim{
      {eCollectableEarnMessageAnimType::Default, {}}};
  CollectableHapticsData Haptics;

  const SendAnimData& Send(eCollectableSendAnimType i_Type) const;
  const ReceiveAnimData& Receive(eCollectableReceiveAnimType i_Type) const;
  const EarnMessageAnimData& EarnMessage(eCollectableEarnMessageAnimType i_Type) const;
  // Reads the Default entries (every send entry present).
  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace BrindleSDKSlim
