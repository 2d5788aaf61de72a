/*
 * Reassigns balloon models whenever GameManager announces the merge menu, by comparing each
 * balloon's designed position with the stored heart positions. It finds the balloons through the
 * Level component on its own object, so the two must sit together.
 */
#include "game/Levels/HeartBalloons.h"

#include <glm/geometric.hpp>

#include "engine/Core/GameObject.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Targets/Balloon.h"
#include "game/Gameplay/Targets/eObstacles.h"

namespace Popfall {

namespace {
// Designed positions are exact; this only absorbs float rounding.
constexpr float k_SamePosition = 1e-3f;
}  // namespace

void HeartBalloons::OnEnable() {
  m_Subscriptions.Add(GameManager::OnMergeMenuStarted, [this] { ApplyModels(); });
}

void HeartBalloons::OnDisable() { m_Subscriptions.Clear(); }

void HeartBalloons::ApplyModels() {
  const Level* level = GetGameObject().GetComponent<Level>();
  if (!level) return;
  for (const Engine::Ref<Balloon>& balloon : level->Balloons()) {
    if (!balloon) continue;
    const eObstacles model =
        IsHeart(balloon->GetValues().Position) ? eObstacles::HeartBalloon : eObstacles::RegularBalloon;
    // Regular balloons are set explicitly too, which clears a heart model left from earlier use.
    balloon->setObstacleModel(static_cast<int>(model));
  }
}

// Positions 0.0005 apart match and 0.002 apart do not. An empty heart list makes every balloon
// regular.
bool HeartBalloons::IsHeart(const Engine::Vector3& i_Position) const {
  for (const Engine::Vector3& heart : m_HeartPositions)
    if (glm::distance(heart, i_Position) < k_SamePosition) return true;
  return false;
}

}  // namespace Popfall
