#include "game/Autoplay/Steering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Math/Bounds.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RaycastHit.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Targets/Balloon.h"
#include "game/Gameplay/Targets/Bomb.h"
#include "game/Gameplay/Targets/Chest.h"
#include "game/Gameplay/Targets/Health.h"
#include "game/Gameplay/Targets/PowerUpBase.h"
#include "game/Levels/LevelBuilder.h"

namespace Popfall {

namespace {

constexpr float k_SteeringLeanWeight = 0.35f;    // health a unit away from the round's lean costs
constexpr float k_SteeringMoveWeight = 0.3f;     // health a unit of moving across costs
constexpr float k_SteeringShortcutValue = 20.f;  // a bomb or power-up ahead is worth this much health
constexpr float k_SteeringFineLaneStep = 0.25f;  // fine enough to find the gap between two balloons
constexpr float k_SteeringLaneDropReach = 16.f;  // a lane this free all the way is as good as any
constexpr float k_SteeringEscapeRadius = 1.5f;   // an escape lane is at least this far away
constexpr float k_SteeringDefaultHalfSpan = 4.f;

std::uint32_t SteeringWallMask() { return Engine::LayerMask::GetMask({LevelBuilder::k_WallLayerName}); }

float SteeringDistance(const Engine::Vector3& i_From, const Engine::Vector3& i_To) {
  const Engine::Vector3 d = i_To - i_From;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

// No wall between the two points (balloons and darts do not block the view).
bool SteeringInSight(const Engine::Vector3& i_From, const Engine::Vector3& i_To) {
  const float distance = SteeringDistance(i_From, i_To);
  if (distance < 1e-3f) return true;
  Engine::Vector3 direction = i_To - i_From;
  direction.z = 0.f;
  Engine::RaycastHit hit;
  return !Engine::Physics::Raycast(i_From, direction / distance, distance, SteeringWallMask(), hit, false);
}

// How far a dart could fall straight down from i_From before a wall stops it.
float SteeringFreeDrop(const Engine::Vector3& i_From) {
  Engine::RaycastHit hit;
  if (Engine::Physics::Raycast(i_From, Engine::Vector3(0.f, -1.f, 0.f), k_SteeringLaneDropReach,
                               SteeringWallMask(), hit, false))
    return hit.distance;
  return k_SteeringLaneDropReach;
}

}  // namespace

void Steering::StartRound(double i_Now) {
  m_Lean = m_Random.Range(-k_LeanReach, k_LeanReach);
  m_StallDeepest = std::numeric_limits<float>::infinity();
  m_StallSince = i_Now;
  m_EscapeX.reset();
}

Engine::Vector3 Steering::Target(const Level& i_Board, const Engine::Vector3& i_Dart, double i_Now) {
  UpdateStall(i_Board, i_Dart, i_Now);
  if (m_EscapeX) return {*m_EscapeX, i_Dart.y, 0.f};
  const Chest* chest = i_Board.GetGameObject().GetComponentInChildren<Chest>();
  const Engine::Vector3 chestPoint = chest ? chest->GetTransform().Position() : Engine::Vector3(0.f);
  if (chest && i_Dart.y - chestPoint.y < k_ChestRange && SteeringInSight(i_Dart, chestPoint))
    return chestPoint;
  if (const std::optional<float> lane = WeakestLane(i_Board, i_Dart)) return {*lane, i_Dart.y, 0.f};
  if (chest && SteeringInSight(i_Dart, chestPoint)) return chestPoint;
  if (const std::optional<float> lane = FreeLane(i_Board, i_Dart, i_Dart.x, 0.f))
    return {*lane, i_Dart.y, 0.f};
  return chest ? chestPoint : i_Dart;
}

// A dart that has not got deeper for a while is steered to another open lane, a new one each
// time it stays stuck.
void Steering::UpdateStall(const Level& i_Board, const Engine::Vector3& i_Dart, double i_Now) {
  if (i_Dart.y < m_StallDeepest - k_StallProgress) {
    m_StallDeepest = i_Dart.y;
    m_StallSince = i_Now;
    m_EscapeX.reset();
    return;
  }
  if (i_Now - m_StallSince <= k_StallSeconds) return;
  m_StallSince = i_Now;
  ++m_Escapes;
  m_EscapeX = FreeLane(i_Board, i_Dart, i_Dart.x, k_SteeringEscapeRadius);
  if (!m_EscapeX) {
    const auto [left, right] = Span(i_Board);
    // Nothing open in reach: push towards the far side of the column.
    m_EscapeX = i_Dart.x > 0.5f * (left + right) ? left : right;
  }
}

void Steering::CollectAhead(const Level& i_Board, const Engine::Vector3& i_Dart) {
  m_Ahead.clear();
  const auto add = [&](const Engine::Vector3& i_Point, float i_Cost) {
    if (i_Point.y < i_Dart.y && i_Dart.y - i_Point.y <= k_LookBelow) m_Ahead.emplace_back(i_Point.x, i_Cost);
  };
  for (const auto& balloon : i_Board.Balloons())
    if (balloon) add(balloon->GetTransform().Position(), balloon->GetHealth().CurrentValue());
  for (const auto& bomb : i_Board.Bombs())
    if (bomb && !bomb->IsExploded() && bomb->GetGameObject().ActiveInHierarchy())
      add(bomb->GetTransform().Position(), -k_SteeringShortcutValue);
  for (const auto& powerUp : i_Board.PowerUps())
    if (powerUp && !powerUp->IsUsed() && powerUp->GetGameObject().ActiveInHierarchy())
      add(powerUp->GetTransform().Position(), -k_SteeringShortcutValue);
}

float Steering::LaneCost(float i_X) const {
  float cost = 0.f;
  for (const auto& [x, value] : m_Ahead)
    if (std::fabs(x - i_X) < k_HitHalfWidth) cost += value;
  return cost;
}

std::optional<float> Steering::WeakestLane(const Level& i_Board, const Engine::Vector3& i_Dart) {
  CollectAhead(i_Board, i_Dart);
  const auto [left, right] = Span(i_Board);
  std::optional<float> best;
  float bestScore = std::numeric_limits<float>::infinity();
  for (float x = left; x <= right + 1e-3f; x += k_SteeringFineLaneStep) {
    const float score = LaneCost(x) + k_SteeringMoveWeight * std::fabs(x - i_Dart.x) +
                        k_SteeringLeanWeight * std::fabs(x - m_Lean);
    // Only a lane that would win is checked for walls.
    if (score >= bestScore || !SteeringInSight(i_Dart, Engine::Vector3(x, i_Dart.y, 0.f))) continue;
    bestScore = score;
    best = x;
  }
  return best;
}

std::optional<float> Steering::FreeLane(const Level& i_Board, const Engine::Vector3& i_Dart, float i_Avoid,
                                        float i_AvoidRadius) {
  const auto [left, right] = Span(i_Board);
  std::optional<float> best;
  float bestScore = -std::numeric_limits<float>::infinity();
  for (float x = left; x <= right + 1e-3f; x += k_LaneStep) {
    if (std::fabs(x - i_Avoid) < i_AvoidRadius) continue;
    const Engine::Vector3 start(x, i_Dart.y, 0.f);
    if (!SteeringInSight(i_Dart, start)) continue;
    // A long drop first; among equal ones the nearer, with a little noise so stuck darts try
    // different lanes.
    const float score = SteeringFreeDrop(start) - 0.3f * std::fabs(x - i_Dart.x) + m_Random.Range(0.f, 0.5f);
    if (score > bestScore) {
      bestScore = score;
      best = x;
    }
  }
  return best;
}

std::pair<float, float> Steering::Span(const Level& i_Board) {
  const Engine::BoxCollider* area = i_Board.LevelArea();
  if (!area) return {-k_SteeringDefaultHalfSpan, k_SteeringDefaultHalfSpan};
  const float centre = area->GetTransform().Position().x;
  const float half = std::max(0.f, 0.5f * area->GetSize().x - 1.f - k_LaneMargin);
  return {centre - half, centre + half};
}

}  // namespace Popfall
