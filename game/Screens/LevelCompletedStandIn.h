#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Popfall {

// Does what the level-completed screen does when it closes: once the level is completed and the
// level number has grown, ResetGame loads the next level, a moment later so the win is visible.
class LevelCompletedStandIn : public Engine::Component {
 public:
  static constexpr double k_ShowSeconds = 1.0;  // real time

  bool IsPending() const { return m_IsPending; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnLevelCompleted();

  bool m_IsPending = false;
  int m_CompletedLevel = 0;
  double m_ResetTime = 0.0;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
