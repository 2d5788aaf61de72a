#pragma once

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"
#include "sdk/Foundation/ExecutionOrder.h"
#include "sdk/Foundation/Singleton.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Popfall {

class Level;

// Moves the camera rig vertically: framing the merge grid in the merge phase, following the
// darts down with smoothing during a round, never below the level's minimum height.
class CameraManager : public BrindleSDKSlim::Singleton<CameraManager> {
 public:
  static constexpr float k_FastResetSeconds = 10.f;
  static constexpr float k_FastResetReachDistance = 0.1f;

  Engine::Event<> OnCameraUpdate;

  static CameraManager& Instance() { return Singleton<CameraManager>::Instance(); }

  int GetExecutionOrder() const override { return BrindleSDKSlim::eExecutionOrderBase::CameraManager; }

  void ResetCamera() { UpdateCamera(true); }
  void FastReset();
  void SetCameraLock(bool i_Lock) { m_IsLocked = i_Lock; }
  bool IsLocked() const { return m_IsLocked; }
  bool IsFastResetMode() const { return m_FastResetMode; }

  Engine::Vector3 GetDartPoint() const;
  Engine::Vector3 GetMergeGridBottom() const;
  void UpdateCamera(bool i_Immediate);

  Engine::Camera* MainCamera() const { return m_MainCamera.Get(); }
  Engine::Camera* UICamera() const { return m_UICamera.Get(); }
  Engine::Transform* MergePoint() const;
  Engine::Vector3 TargetPosition() const { return m_TargetPosition; }
  float MinHeight() const { return m_MinHeight; }

  void LateUpdate() override;

 protected:
  void OnAwakeEvent() override;
  void OnEnableEvent() override;
  void OnDisableEvent() override;

 private:
  void SetRefs();
  void OnTouchZoomDelta(float i_Delta);
  void OnDartsPlaced();
  void MoveRig(bool i_Immediate);

  Engine::Ref<Engine::GameObject> m_Gimbal;
  Engine::Ref<Engine::GameObject> m_Dolly;
  Engine::Ref<Engine::Camera> m_MainCamera;
  Engine::Ref<Engine::Camera> m_UICamera;
  Engine::Ref<Engine::GameObject> m_MergePoint;
  Engine::Vector3 m_TargetPosition{0.f};
  float m_MinHeight = 0.f;
  bool m_FastResetMode = false;
  double m_FastResetEnd = 0.0;  // real time at which fast-follow mode gives up
  bool m_IsLocked = false;
  bool m_IsSnapPending = false;                          // a level was loaded; its darts are not placed yet
  mutable std::vector<Engine::Vector3> m_DartPositions;  // scratch, reused every frame
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
