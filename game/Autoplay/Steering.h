#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Core/MathTypes.h"
#include "engine/Math/Random.h"

namespace Popfall {

class Level;

// Where the autoplayer steers the deepest dart during a round, as a person would: down the lane
// with the least balloon health ahead that it can reach (no wall between), towards bombs and
// power-ups, else down the freest lane, then at the chest. A dart that stops getting deeper is
// steered away to another lane. Each round leans to a lane of its own, drawn from the seeded
// generator, so different seeds play differently.
class Steering {
 public:
  static constexpr double k_StallSeconds = 2.5;   // no progress downwards: steer elsewhere
  static constexpr float k_StallProgress = 0.5f;  // what counts as getting deeper
  static constexpr float k_ChestRange = 14.f;     // vertical reach below which the chest is aimed at
  static constexpr float k_LookBelow = 18.f;      // balloons further down do not count yet
  static constexpr float k_LaneStep = 0.5f;
  static constexpr float k_LaneMargin = 0.8f;    // lanes stay this far inside the play area
  static constexpr float k_LeanReach = 2.5f;     // how far a round's lane lean reaches
  static constexpr float k_HitHalfWidth = 0.9f;  // a balloon this close to a lane is met falling down it

  explicit Steering(std::uint32_t i_Seed = Engine::Random::k_DefaultSeed) : m_Random(i_Seed) {}

  // A new round: forgets the last one's stall and draws its lean.
  void StartRound(double i_Now);
  // The point to steer the dart at i_Dart towards.
  Engine::Vector3 Target(const Level& i_Board, const Engine::Vector3& i_Dart, double i_Now);

  bool IsEscaping() const { return m_EscapeX.has_value(); }
  int Escapes() const { return m_Escapes; }

 private:
  void UpdateStall(const Level& i_Board, const Engine::Vector3& i_Dart, double i_Now);
  // The lane (an x) in sight of the dart with the least balloon health ahead, a bomb or power-up
  // there counting as a shortcut; moving across and leaving the round's lean cost a little.
  std::optional<float> WeakestLane(const Level& i_Board, const Engine::Vector3& i_Dart);
  // Keeps what lies within reach below the dart: each balloon's x and health, each bomb's and
  // power-up's x with its worth as a shortcut, taken off.
  void CollectAhead(const Level& i_Board, const Engine::Vector3& i_Dart);
  // The health a dart falling down lane i_X meets within reach, less the shortcuts.
  float LaneCost(float i_X) const;
  // The lane (an x) with the longest free drop that the dart can move across to, preferring
  // near ones; none leaves i_Avoid closer than i_AvoidRadius.
  std::optional<float> FreeLane(const Level& i_Board, const Engine::Vector3& i_Dart, float i_Avoid,
                                float i_AvoidRadius);
  // The play area's inner span across, as (left, right).
  static std::pair<float, float> Span(const Level& i_Board);

  Engine::Random m_Random;
  float m_Lean = 0.f;
  float m_StallDeepest = 0.f;
  double m_StallSince = 0.0;
  std::optional<float> m_EscapeX;
  int m_Escapes = 0;
  std::vector<std::pair<float, float>> m_Ahead;  // kept, so steering allocates once
};

}  // namespace Popfall
