#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Bounds.h"
#include "engine/Physics/RaycastHit.h"
#include "engine/Tween/Tween.h"
#include "game/Gameplay/Dart/DartData.h"
#include "game/Gameplay/Dart/HitInteraction.h"
#include "game/Gameplay/Grid/CellOccupier.h"

namespace Engine {
class GameObject;
class Rigidbody;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Popfall {

class DartTrail;
class Level;

// One pooled dart: rests kinematic in a merge cell, merges with a dart of its level, and in a
// round falls through the level, bouncing off and damaging what it hits, until its life runs out.
class DartController : public CellOccupier {
 public:
  static constexpr const char* k_ModelName = "Model";
  static constexpr const char* k_MeshName = "Mesh";
  static constexpr const char* k_MergeVFXName = "MergeVFX";
  static constexpr const char* k_GlowName = "Glow";

  // A dart died; the board checks for the end of the round.
  static inline Engine::Event<> OnDartDeath;
  // A merge began.
  static inline Engine::Event<> OnDartMerge;
  // A dart was put in a cell.
  static inline Engine::Event<> OnDartCellChange;

  // Raised after every level change.
  Engine::Event<> OnLevelChange;

  ~DartController() override;

  int Level() const { return m_Level; }
  int Life() const { return m_Life; }
  float Damage() const { return m_Damage; }
  float CurrentDamage() const { return m_CurrentDamage; }
  int DartAdditionalIncome() const { return m_DartAdditionalIncome; }
  bool IsPerformingMerge() const { return m_IsPerformingMerge; }
  bool IsOnBoost() const { return m_IsOnBoost; }
  bool IsDead() const { return m_IsDead; }
  bool IsHorizontalDragAllowed() const { return m_AllowHorizontalDrag; }
  bool CanCollide() const { return m_CanCollide; }
  Engine::Rigidbody* Body() const { return m_Body.Get(); }
  Engine::Transform* MeshNode() const;
  Engine::GameObject* MergeParticle() const { return m_MergeParticle.Get(); }
  Engine::Vector3 StartPosition() const { return m_StartPosition; }
  DartData GetSaveData() const { return DartData{m_Level}; }
  // Layers the forward ray detects and layers the boost sphere detects (set by the template).
  void SetLayerMasks(std::uint32_t i_CollisionLayer, std::uint32_t i_BalloonLayer);

  void SetLevel(int i_Level);
  void ActivateBody(const Engine::Vector3& i_Velocity);
  void TogglePhysics(bool i_Lock);
  void ActivateBoost();
  void FinishBoost();

  // Starts merging this (dragged) dart into i_OtherDart; false, with nothing changed, when either
  // dart is already merging or both are the same dart.
  bool MergeWith(DartController* i_OtherDart);
  void MergeAnimation(bool i_IsMaster, const Engine::Vector3& i_MasterPosition);
  void PerformMerge(bool i_IsMaster);
  void FinishMerge();
  // Moves to the point at 20 units per second.
  void FlyToPoint(const Engine::Vector3& i_Point);

  void FillCell(MergeCell* i_Cell) override;
  void OnLevelHighlight(int i_Level);
  void OnSelect();
  void OnDeselect();
  void OnDrag(const Engine::Vector2& i_DeltaAmount);
  void OnCollision(Engine::GameObject* i_Object, const Engine::Vector3& i_Point,
                   const Engine::Vector3& i_Normal, bool i_PierceThrough);
  void DartFlightAnimationAtRoundStart();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const Engine::Collision& i_Collision) override;

 protected:
  virtual void SetRefs();
  // The level's size, glow and trail; resting in a cell, the cell's size and tilt.
  void ApplyLook();
  bool IsResting() const;

 private:
  void ApplyVelocityLimits();
  void CheckCollisions();
  void KeepInsideGameBounds();
  void FaceMovement();
  void TickHitCooldowns(float i_DeltaTime);
  void TickBoost(float i_DeltaTime);
  bool IsIgnoring(const Engine::GameObject* i_Object) const;
  void HitBalloon(Engine::GameObject& i_Object, bool i_PierceThrough, bool& o_StopHere);
  void HitSpecialObject(Engine::GameObject& i_Object, int i_Layer);
  void Bounce(const Engine::GameObject& i_Object, const Engine::Vector3& i_Point,
              const Engine::Vector3& i_Normal);
  void Die();
  void SetCollisionLayer(int i_Layer);
  void KillTweens();

  Engine::Ref<Popfall::Level> m_Board;  // the board whose dart list this dart joined
  Engine::Ref<Engine::Rigidbody> m_Body;
  Engine::Ref<Engine::GameObject> m_Mesh;
  Engine::Ref<Engine::SpriteRenderer> m_MeshRenderer;
  Engine::Ref<Engine::SpriteRenderer> m_Glow;  // behind the picture, lit for the top levels
  Engine::Ref<Engine::GameObject> m_MeshNode;
  Engine::Ref<Engine::GameObject> m_MergeParticle;
  Engine::Ref<DartTrail> m_DartTrail;
  int m_Level = 1;
  int m_Life = 0;
  float m_Damage = 0.f;
  float m_CurrentDamage = 0.f;
  int m_DartAdditionalIncome = 0;
  Engine::Vector3 m_PreviousPoint{0.f};
  std::vector<HitInteraction> m_HitInteractions;
  std::vector<Engine::GameObject*> m_HitObjects;  // identity only
  std::vector<HitInteraction> m_PendingInteractionsToDelete;
  std::vector<Engine::Collider*> m_BoostOverlaps;  // scratch of the boost sphere query
  bool m_IsPerformingMerge = false;
  bool m_IsOnBoost = false;
  float m_BoostTime = 0.f;
  bool m_IsDead = false;
  bool m_AllowHorizontalDrag = true;
  Engine::Tween m_SteeringPause;  // ends the steering pause of the last border bounce
  bool m_CanCollide = false;
  Engine::RaycastHit m_RaycastHit;
  Engine::Bounds m_GameBounds;
  bool m_HasGameBounds = false;
  Engine::Vector3 m_StartPosition{0.f};
  Engine::Vector3 m_OriginalScale{1.f};
  std::uint32_t m_CollisionLayer = 0;
  std::uint32_t m_BalloonLayer = 0;
  int m_BallonLayer = -1;
  int m_BombLayer = -1;
  int m_PowerUpLayer = -1;
  int m_ChestLayer = -1;
  int m_WallLayer = -1;
  bool m_HoldLaunchFacing = false;  // launched this frame: the facing is set, the movement not yet known
  int m_LayerKnife = -1;
  int m_LayerDraggedDart = -1;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
