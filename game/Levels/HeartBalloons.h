#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/MathTypes.h"

namespace Popfall {

// Shows the heart model on the balloons a level file marks as hearts. Balloons come from a
// shared pool and the board places them by position and health only, so each time the merge
// phase opens (right after the board has placed them) every balloon of this level is given the
// model its designed position calls for.
class HeartBalloons : public Engine::Component {
 public:
  void SetHeartPositions(std::vector<Engine::Vector3> i_Positions) {
    m_HeartPositions = std::move(i_Positions);
  }
  const std::vector<Engine::Vector3>& HeartPositions() const { return m_HeartPositions; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyModels();
  bool IsHeart(const Engine::Vector3& i_Position) const;

  std::vector<Engine::Vector3> m_HeartPositions;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
