#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace BrindleSDKSlim {

// Samples the frame rate on scaled game time in windows of 1 / m_UpdatesPerSecond seconds, and
// averages the window rates while the current level is being played.
class FPSManager : public Engine::Component {
 public:
  static inline int FPSAverageLastUpdate = 0;
  static inline int FPSTicksLastUpdate = 0;
  static inline int FPSAveragePreviousLevel = 0;
  static inline int FPSTickPreviousLevel = 0;

  float m_UpdatesPerSecond = 5.f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnLevelStarted();

  double m_LastTime = 0.0;
  double m_DeltaTime = 0.0;
  double m_DeltaTimeSum = 0.0;
  double m_FPSSumPreviousLevel = 0.0;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace BrindleSDKSlim
