/*
 * Turns pointer input into picking, dragging and dropping darts. While touch is allowed, Update
 * casts the pointer onto the touch surface to refresh the touch point and the dart and cell near
 * it, then eases a dragged dart toward that point. Drag events only decide when a press has become
 * a drag. The release event drops the dart on the last cell tracked and clears the selection.
 */
#include "game/Gameplay/Grid/TouchHandler.h"

#include <glm/geometric.hpp>

#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "game/Config/GameConfig.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/BoardView.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Gameplay/Grid/MergeCell.h"
#include "game/Input/InputManager.h"

namespace Popfall {

void TouchHandler::OnEnableEvent() {
  m_Subscriptions.Add(InputManager::OnDrag, [this](Engine::Vector2) { OnDrag(); });
  m_Subscriptions.Add(InputManager::OnInputUp, [this] { OnInputUp(); });
}

void TouchHandler::OnDisableEvent() { m_Subscriptions.Clear(); }

bool TouchHandler::IsTouchAllowed() const {
  return GameManager::Instance().IsMergeMenu() && InputManager::Instance().IsInputDown();
}

bool TouchHandler::IsSelectable(const DartController* i_Dart) { return !i_Dart->IsPerformingMerge(); }

void TouchHandler::Update() {
  if (IsTouchAllowed()) TrackTouch();
  DartController* dart = m_SelectedDart.Get();
  if (!dart || !m_DartDragStarted) return;
  Engine::Transform& transform = dart->GetTransform();
  const Engine::Vector3 goal = m_LastTouchPoint + GameConfig::Instance().GamePlay.DartDragOffset;
  transform.SetPosition(transform.Position() + (goal - transform.Position()) * k_DragFollow);
}

void TouchHandler::TrackTouch() {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return;
  const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::MousePosition());
  // A ray that misses the surface keeps the previous point and cell, so a release at that moment
  // still uses the last cell tracked.
  if (!Engine::Physics::Raycast(ray.origin, ray.direction, k_TouchRayLength, m_TouchSurfaceLayer,
                                m_RaycastHit))
    return;
  m_LastTouchPoint = m_RaycastHit.point;
  // Picks only while nothing is held, so passing over other darts cannot switch the selection. A
  // press that began on empty ground takes the first dart it slides near.
  if (!m_SelectedDart) {
    if (DartController* dart = SelectNearest<DartController>(m_LastTouchPoint, m_DartLayer)) {
      m_SelectedDart = dart;
      m_DartSelectionPoint = m_LastTouchPoint;
      dart->OnSelect();
      OnDartSelected.Raise(dart->Level());
    }
  }
  m_SelectedCell = SelectNearest<MergeCell>(m_LastTouchPoint, m_CellLayer);
}

void TouchHandler::OnDrag() {
  if (!m_SelectedDart) return;
  // Measured from where the dart was picked. Once set, the flag holds until release, even if the
  // finger comes back to its start.
  if (glm::distance(m_LastTouchPoint, m_DartSelectionPoint) >
      GameConfig::Instance().GamePlay.DartDragStartThreshold)
    m_DartDragStarted = true;
}

void TouchHandler::OnInputUp() {
  if (DartController* dart = m_SelectedDart.Get()) {
    // A press that never became a drag moves nothing, whatever cell the finger ended over.
    if (m_DartDragStarted) Drop(*dart);
    dart->OnDeselect();
    OnDartDeselected.Raise();
    BoardView::UnhighlightActiveCells();
    m_SelectedDart = nullptr;
  }
  // Runs without a dart too, since tracking stores a cell for any touch on the surface.
  ClearSelection();
}

void TouchHandler::ClearSelection() {
  m_SelectedCell = nullptr;
  m_DartDragStarted = false;
}

void TouchHandler::Drop(DartController& i_Dart) {
  MergeCell* home = i_Dart.Cell();
  if (!home) return;
  const Engine::Vector3 homePoint = home->GetTransform().Position();
  MergeCell* target = m_SelectedCell.Get();
  if (!target) {
    i_Dart.FlyToPoint(homePoint);
    return;
  }
  auto* other = dynamic_cast<DartController*>(target->CellOccupier());
  if (target->IsOccupied() || other) {
    // With MaxDartLevel at 5, two level 4 darts merge, while two of level 5 send the moving one
    // home. Over its own cell the dart finds itself as the occupier and also flies back.
    const bool merges = other && other != &i_Dart && !other->IsPerformingMerge() &&
                        other->Level() == i_Dart.Level() &&
                        i_Dart.Level() < GameConfig::Instance().GamePlay.MaxDartLevel;
    if (merges)
      i_Dart.MergeWith(other);
    else
      i_Dart.FlyToPoint(homePoint);
    return;
  }
  home->EmptyCell();
  target->FillCell(&i_Dart);
  // Saved once both cells have changed and before the flight starts, so the save does not wait for
  // the animation.
  BoardView::SaveLayout();
  i_Dart.FlyToPoint(target->GetTransform().Position());
}

}  // namespace Popfall
