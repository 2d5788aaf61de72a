#pragma once

#include <cstdint>

#include "engine/Core/MathTypes.h"
#include "engine/Data/ConfigReader.h"
#include "engine/Math/AnimationCurve.h"
#include "engine/Tween/Ease.h"
#include "sdk/Config/TweenData.h"

namespace BrindleSDKSlim {

// How a token flies from where it was sent to a counter.
enum class eFlightAnimMode : std::int32_t { Linear = 0, Burst = 1 };

// A linear flight: grow while drifting by an offset, settle to a size, then fly to the target
// taking its size.
struct LinearFlightData {
  float InitialSizeDeltaAmount = 90.f;
  float InitialSizeDeltaDuration = 0.25f;  // s
  Engine::Ease InitialSizeDeltaEase = Engine::Ease::OutBack;
  Engine::Vector3 InitialMoveOffset{0.f, 60.f, 0.f};  // x and y are used
  Engine::Ease InitialMoveEase = Engine::Ease::OutQuad;
  float FinalSizeDeltaAmount = 70.f;
  float FinalSizeDeltaDuration = 0.1f;  // s
  Engine::Ease FinalSizeDeltaEase = Engine::Ease::Linear;
  TweenData FinalAnimData{0.f, 0.55f, Engine::Ease::InQuad, 0};  // duration and easing are used

  void Read(Engine::ConfigReader& i_Reader);
};

// A burst flight: thrown out to a random point of a ring around the start, a pause at a size,
// then to the target taking its size.
struct BurstFlightData {
  float BurstRadius = 160.f;
  Engine::Vector2 BurstOffset{0.f};
  float RadiusThickness = 0.6f;  // 0..1: the inner share of the radius that stays empty
  bool IsLimitAngle = false;
  float AngleLimitMin = 0.f;  // degrees
  float AngleLimitMax = 360.f;
  float BurstDuration = 0.35f;  // s
  float BurstSizeDeltaAmount = 80.f;
  Engine::Ease BurstMoveEase = Engine::Ease::OutCubic;
  Engine::Ease BurstSizeDeltaEase = Engine::Ease::OutBack;
  float WaitSizeDeltaAmount = 70.f;
  Engine::Ease WaitSizeDeltaEase = Engine::Ease::Linear;
  float WaitSizeDeltaDuration = 0.15f;  // s
  TweenData FinalAnimData{0.f, 0.5f, Engine::Ease::InQuad, 0};

  void Read(Engine::ConfigReader& i_Reader);
};

// How many tokens a send splits its amount over, and the pause between two of them.
struct FlightCountData {
  bool IsSpecificAmount = true;
  int SendAmount = 0;  // tokens when IsSpecificAmount
  int ItemCost = 0;    // amount per token otherwise
  int MaxAmount = 0;   // upper bound of the token count otherwise
  float DelayBetween = 0.f;  // s of game time
  Engine::AnimationCurve DelayCurve = Engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 1.f);

  // The token count of a send: below 1 it is 1, so a send always lands and completes.
  int TokenCount(int i_Amount) const;
  // The game seconds to wait after token i of n has left.
  float DelayAfter(int i_Index, int i_Count) const;
  void Read(Engine::ConfigReader& i_Reader);
};

// A collectable sender's settings: the count, then the flight of the chosen mode.
struct SendAnimData {
  struct BaseAnimData : FlightCountData {};
  struct LinearAnimData : BaseAnimData, LinearFlightData {
    void Read(Engine::ConfigReader& i_Reader);
  };
  struct BurstAnimData : BaseAnimData, BurstFlightData {
    void Read(Engine::ConfigReader& i_Reader);
  };

  eFlightAnimMode AnimMode = eFlightAnimMode::Linear;
  LinearAnimData LinearAnimMode;
  BurstAnimData BurstAnimMode;

  const BaseAnimData& Count() const;
  void Read(Engine::ConfigReader& i_Reader);
};

// Reads an enumeration stored as its number, kept when out of 0..i_Max.
template <typename E>
void ReadEnum(Engine::ConfigReader& i_Reader, std::string_view i_Field, E& io_Value, int i_Max) {
  int value = static_cast<int>(io_Value);
  i_Reader.Read(i_Field, value);
  if (value >= 0 && value <= i_Max) io_Value = static_cast<E>(value);
}

}  // namespace BrindleSDKSlim
