#pragma once

#include <cstdint>

#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RaycastHit.h"
#include "sdk/Foundation/Singleton.h"

namespace Popfall {

class DartController;
class MergeCell;

// Picks, drags and drops darts in the merge grid during the merge phase.
class TouchHandler : public BrindleSDKSlim::Singleton<TouchHandler> {
 public:
  static constexpr float k_TouchRayLength = 500.f;
  static constexpr float k_DragFollow = 0.35f;  // share of the way to the finger per frame
  static constexpr float k_FlyBackSpeed = 20.f;

  static inline Engine::Event<int> OnDartSelected;  // the selected dart's level
  static inline Engine::Event<> OnDartDeselected;

  std::uint32_t m_TouchSurfaceLayer = 0;
  std::uint32_t m_DartLayer = 0;
  std::uint32_t m_CellLayer = 0;
  float m_TouchRadius = 1.2f;

  static TouchHandler& Instance() { return Singleton<TouchHandler>::Instance(); }

  // The merge phase is open and the pointer is down.
  bool IsTouchAllowed() const;
  Engine::Vector3 LastTouchPoint() const { return m_LastTouchPoint; }
  DartController* SelectedDart() const { return m_SelectedDart.Get(); }
  MergeCell* SelectedCell() const { return m_SelectedCell.Get(); }
  bool IsDartDragStarted() const { return m_DartDragStarted; }

  // Among the colliders within the touch radius of the point on those layers, the T on each
  // collider's object or its parents closest to the point; the first found wins a tie.
  template <typename T>
  T* SelectNearest(const Engine::Vector3& i_Point, std::uint32_t i_LayerMask) const {
    T* nearest = nullptr;
    float nearestDistance = 0.f;
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(i_Point, m_TouchRadius, i_LayerMask)) {
      T* candidate = collider->GetGameObject().GetComponentInParent<T>();
      if (!candidate || !IsSelectable(candidate)) continue;
      const Engine::Vector3 offset = candidate->GetTransform().Position() - i_Point;
      const float distance = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
      if (!nearest || distance < nearestDistance) {
        nearest = candidate;
        nearestDistance = distance;
      }
    }
    return nearest;
  }

  void Update() override;

 protected:
  void OnEnableEvent() override;
  void OnDisableEvent() override;

 private:
  // A dart in its merge animation can be neither picked up nor dropped onto.
  static bool IsSelectable(const DartController* i_Dart);
  static bool IsSelectable(const MergeCell*) { return true; }

  void TrackTouch();
  void OnDrag();
  void OnInputUp();
  void Drop(DartController& i_Dart);
  void ClearSelection();

  Engine::Vector3 m_LastTouchPoint{0.f};
  Engine::Ref<DartController> m_SelectedDart;
  Engine::Vector3 m_DartSelectionPoint{0.f};
  bool m_DartDragStarted = false;
  Engine::Ref<MergeCell> m_SelectedCell;
  Engine::RaycastHit m_RaycastHit;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
