/*
 * Keeps the camera rig at the height the current phase calls for. Each LateUpdate picks a point,
 * the bottom of the merge grid or the darts, turns it into a target height within the limits, and
 * eases the rig towards it. A level load only marks a snap as pending; the darts being placed then
 * triggers it and starts a spell of faster easing. Pinch zoom works apart from this, on the dolly
 * and the main camera's lens.
 */
#include "game/Camera/CameraManager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Math/Mathf.h"
#include "engine/Render/Camera.h"
#include "game/Config/GameConfig.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/BoardEvents.h"
#include "game/Gameplay/Board/BoardView.h"
#include "game/Input/InputManager.h"

namespace Popfall {

void CameraManager::OnAwakeEvent() { SetRefs(); }

// Looks the rig's parts up by name, so the names must match those given when the rig is built. A
// part that is not found leaves its reference null, which the code using it checks.
void CameraManager::SetRefs() {
  Engine::GameObject& rig = GetGameObject();
  m_Gimbal = rig.FindDescendant("Gimbal");
  m_Dolly = rig.FindDescendant("Dolly");
  m_MergePoint = rig.FindDescendant("MergePoint");
  m_MainCamera = rig.GetComponentInChildren<Engine::Camera>(true);
  if (Engine::GameObject* ui = rig.GetScene().Find("Camera UI"))
    m_UICamera = ui->GetComponent<Engine::Camera>();
}

void CameraManager::OnEnableEvent() {
  // The zoom type is tested only here, so changing it from zero later has no effect until the next
  // enable.
  if (GameConfig::Instance().Camera.ZoomType != 0)
    m_Subscriptions.Add(InputManager::OnTouchZoomDelta, [this](float i_Delta) { OnTouchZoomDelta(i_Delta); });
  // The rig's starting height is the first ceiling for the downward-only rule in UpdateCamera.
  m_MinHeight = GetTransform().Position().y;
  // The snap of a level load waits for the darts: without them the camera does not move.
  m_Subscriptions.Add(BoardEvents::OnLevelBoardLoaded, [this] { m_IsSnapPending = true; });
  m_Subscriptions.Add(BoardEvents::OnDartsPlaced, [this] { OnDartsPlaced(); });
}

void CameraManager::OnDartsPlaced() {
  if (m_IsSnapPending) {
    m_IsSnapPending = false;
    ResetCamera();
  }
  FastReset();
}

void CameraManager::OnDisableEvent() { m_Subscriptions.Clear(); }

Engine::Transform* CameraManager::MergePoint() const {
  return m_MergePoint ? &m_MergePoint->GetTransform() : nullptr;
}

void CameraManager::FastReset() {
  m_FastResetMode = true;
  m_FastResetEnd = Engine::Time::UnscaledTimeSinceStart() + k_FastResetSeconds;
}

void CameraManager::OnTouchZoomDelta(float i_Delta) {
  if (GameManager::Instance().GameState != BrindleSDKSlim::eGameState::Playing) return;
  const CameraVariablesEditor& config = GameConfig::Instance().Camera;
  // Adds the scaled delta and keeps the result within the limits: 60 with sensitivity 2 and delta
  // 3 gives 66, held to 65 when the upper limit is 65.
  const auto zoom = [i_Delta](float i_Value, const CameraZoomData& i_Data) {
    return Engine::Mathf::Clamp(i_Value + i_Data.Sensitivity * i_Delta, i_Data.Limits.x, i_Data.Limits.y);
  };
  if (config.HasZoom(eCameraZoomType::Dolly) && m_Dolly) {
    Engine::Transform& dolly = m_Dolly->GetTransform();
    Engine::Vector3 local = dolly.LocalPosition();
    local.z = zoom(local.z, config.ZoomDolly);
    dolly.SetLocalPosition(local);
  }
  if (!m_MainCamera) return;
  if (config.HasZoom(eCameraZoomType::Ortho))
    m_MainCamera->orthographicSize = zoom(m_MainCamera->orthographicSize, config.ZoomOrtho);
  if (config.HasZoom(eCameraZoomType::Perspective))
    m_MainCamera->fieldOfView = zoom(m_MainCamera->fieldOfView, config.ZoomPerspective);
}

void CameraManager::LateUpdate() { UpdateCamera(false); }

// With darts at heights 2 and 6, the centre mode yields 4 and the other mode the dart at 2.
// Without darts the rig's own position is returned.
Engine::Vector3 CameraManager::GetDartPoint() const {
  std::vector<Engine::Vector3>& positions = m_DartPositions;
  BoardView::CollectDartPositions(positions);
  if (positions.empty()) return GetTransform().Position();
  if (positions.size() == 1) return positions.front();
  if (GameConfig::Instance().Camera.FollowDartCenter) {
    Engine::Vector3 min = positions.front();
    Engine::Vector3 max = positions.front();
    for (const Engine::Vector3& p : positions) {
      min = glm::min(min, p);
      max = glm::max(max, p);
    }
    return (min + max) * 0.5f;
  }
  // The first of equal heights wins.
  const auto lowest =
      std::min_element(positions.begin(), positions.end(),
                       [](const Engine::Vector3& a, const Engine::Vector3& b) { return a.y < b.y; });
  return *lowest;
}

Engine::Vector3 CameraManager::GetMergeGridBottom() const {
  return BoardView::MergeGridBottom().value_or(GetTransform().Position());
}

void CameraManager::UpdateCamera(bool i_Immediate) {
  // A locked camera or an empty board leaves the rig where it is and raises no update event, even
  // for an immediate call.
  if (m_IsLocked || !BoardView::HasDarts()) return;
  const CameraVariablesEditor& config = GameConfig::Instance().Camera;
  const bool mergePhase = GameManager::Instance().IsMergeMenu();
  const Engine::Vector3 point = mergePhase ? GetMergeGridBottom() : GetDartPoint();
  const float offset = mergePhase ? config.MergeMenuCameraHeightOffset : config.GameCameraHeightOffset;
  // A point at 5 with an offset of 3 gives 2, unless the level's minimum height is greater.
  float target = std::max(point.y - offset, BoardView::CameraMinimumHeight());
  // Downward only within a round: the merge phase frames the grid, and the next round starts there.
  if (config.AllowOnlyDownwardMovement) {
    // With a ceiling of 2, a round's target of 4 is held at 2, while a target of 1 is taken and
    // becomes the new ceiling. The merge phase may raise the ceiling again.
    if (!mergePhase && target > m_MinHeight)
      target = m_MinHeight;
    else
      m_MinHeight = target;
  }
  const Engine::Vector3 rig = GetTransform().Position();
  m_TargetPosition = {rig.x, target, rig.z};
  MoveRig(i_Immediate);
  OnCameraUpdate.Raise();
}

void CameraManager::MoveRig(bool i_Immediate) {
  Engine::Transform& rig = GetTransform();
  if (i_Immediate) {
    rig.SetPosition(m_TargetPosition);
  } else {
    const CameraVariablesEditor& config = GameConfig::Instance().Camera;
    const float rate = m_FastResetMode ? config.CameraFastLerpAmount : config.CameraLerpAmount;
    // Unscaled time keeps the camera moving while the game's time scale is zero. At a rate of 10,
    // a 0.016 s frame covers 16% of the gap; a 0.2 s frame is clamped to all of it, so a slow
    // frame cannot overshoot.
    const float t = Engine::Mathf::Clamp01(Engine::Time::UnscaledDeltaTime() * rate);
    rig.SetPosition(rig.Position() + (m_TargetPosition - rig.Position()) * t);
  }
  // Copied after the rig has moved, so the two cameras do not drift a frame apart.
  if (m_UICamera) m_UICamera->GetTransform().SetPosition(rig.Position());
  // The deadline ends the fast mode even if a moving target keeps the rig from coming within
  // reach.
  if (m_FastResetMode && (glm::distance(rig.Position(), m_TargetPosition) < k_FastResetReachDistance ||
                          Engine::Time::UnscaledTimeSinceStart() >= m_FastResetEnd))
    m_FastResetMode = false;
}

}  // namespace Popfall
