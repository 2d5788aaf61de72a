/*
 * Controls one dart through cell, launch, flight, hits, merging and return to the pool. While it
 * waits in a cell its body is kinematic and it ignores collisions; the round start frees the body
 * and plays a jump. In flight, hits arrive from a forward ray, a boost sphere and physics
 * contacts, and all pass through OnCollision, where a cooldown per object keeps one touch from
 * counting twice. Objects are reused, so OnEnable must reset whatever a former life left behind,
 * and OnDisable must detach the dart from board, cell, events and tweens.
 */
#include "game/Gameplay/Dart/DartController.h"

#include <algorithm>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/Layers.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Tweens.h"
#include "game/Config/GameConfig.h"
#include "game/Config/GameUtil.h"
#include "game/GameFlow/GameManager.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Dart/DartDeathEffect.h"
#include "game/Gameplay/Dart/DartLook.h"
#include "game/Gameplay/Dart/DartTrail.h"
#include "game/Gameplay/Grid/DartDataStorage.h"
#include "game/Gameplay/Grid/MergeCell.h"
#include "game/Gameplay/Grid/TouchHandler.h"
#include "game/Gameplay/Targets/Balloon.h"
#include "game/Gameplay/Targets/Bomb.h"
#include "game/Gameplay/Targets/Chest.h"
#include "game/Gameplay/Targets/Health.h"
#include "game/Gameplay/Targets/PowerUpBase.h"
#include "game/Input/InputManager.h"
#include "game/Pools/PoolManager.h"
#include "game/Sound/SoundEffects.h"
#include "sdk/Menus/Sound/eHapticType.h"

namespace Popfall {

namespace {

using BrindleSDKSlim::ePoolType;

constexpr float k_SpawnScaleFactor = 0.5f;
constexpr float k_SpawnScaleTime = 0.3f;
constexpr float k_RayStartDistance = 0.5f;
// Together with the start distance, the ray covers the stretch from 0.5 to 1 unit ahead of the
// model.
constexpr float k_RayLength = 0.5f;
constexpr float k_BoostSphereDistance = 1.f;
// Centred 1 unit ahead with radius 1, the sphere reaches from the model's position to 2 units in
// front of it.
constexpr float k_BoostSphereRadius = 1.f;
constexpr float k_PierceDamage = 1000.f;
constexpr float k_MergeSideOffset = 1.f;
constexpr float k_MergeMoveTime = 0.15f;
constexpr float k_FlySpeed = 20.f;
constexpr float k_LaunchJumpPower = 3.f;
// The launch's first part, in which the dart grows from its cell size to its flight size.
constexpr float k_LaunchGrowShare = 0.4f;
// Turns the picture within its own plane, from the cell's 45 degrees to a flatter lie.
const Engine::Vector3 k_RestingTilt{25.f, 0.f, 0.f};
constexpr const char* k_BorderTag = "Border";
constexpr const char* k_DartArtFolder = "art/dart/";


// A rotation whose forward is i_Direction and whose up stays in the play plane, so the dart's
// sprite keeps facing the camera.
Engine::Quaternion FacingInPlane(const Engine::Vector3& i_Direction) {
  // The direction needs a non-zero x or y, because normalizing a zero vector gives NaN;
  // FaceMovement checks this before calling. Up is forward turned a quarter counterclockwise: for
  // forward (1, 0, 0), up is (0, 1, 0) and the third axis is (0, 0, -1), along the view depth.
  const Engine::Vector3 forward = glm::normalize(Engine::Vector3(i_Direction.x, i_Direction.y, 0.f));
  const Engine::Vector3 up(-forward.y, forward.x, 0.f);
  return glm::quat_cast(glm::mat3(glm::cross(up, forward), up, forward));
}

}  // namespace

DartController::~DartController() = default;

Engine::Transform* DartController::MeshNode() const {
  Engine::GameObject* node = m_MeshNode.Get();
  return node ? &node->GetTransform() : nullptr;
}

// These are bit masks for physics queries. m_BallonLayer, set in SetRefs, is a layer index
// compared with GetLayer(), so the two similar names cannot be swapped.
void DartController::SetLayerMasks(std::uint32_t i_CollisionLayer, std::uint32_t i_BalloonLayer) {
  m_CollisionLayer = i_CollisionLayer;
  m_BalloonLayer = i_BalloonLayer;
}

// SetRefs comes first because SetLevel draws on the renderer, glow and trail it finds. The scale
// is stored before OnEnable shrinks the transform; later spawn and merge tweens all return to this
// value.
void DartController::Awake() {
  SetRefs();
  m_OriginalScale = GetTransform().LocalScale();
  SetLevel(1);
  m_PreviousPoint = GetTransform().Position();
  m_HitInteractions.clear();
  m_HitObjects.clear();
}

void DartController::SetRefs() {
  Engine::GameObject& self = GetGameObject();
  m_Body = self.GetComponent<Engine::Rigidbody>();
  m_MeshNode = self.FindDescendant(k_ModelName);
  m_Mesh = self.FindDescendant(k_MeshName);
  m_MeshRenderer = m_Mesh ? m_Mesh->GetComponent<Engine::SpriteRenderer>() : nullptr;
  if (Engine::GameObject* glow = self.FindDescendant(k_GlowName)) m_Glow = glow->GetComponent<Engine::SpriteRenderer>();
  m_MergeParticle = self.FindDescendant(k_MergeVFXName);
  m_DartTrail = self.GetComponent<DartTrail>();
  m_BallonLayer = Engine::LayerMask::NameToLayer("Balloon");
  m_BombLayer = Engine::LayerMask::NameToLayer("Bomb");
  m_PowerUpLayer = Engine::LayerMask::NameToLayer("PowerUp");
  m_ChestLayer = Engine::LayerMask::NameToLayer("Chest");
  m_WallLayer = Engine::LayerMask::NameToLayer("Wall");
  m_LayerKnife = Engine::LayerMask::NameToLayer("Knife");
  m_LayerDraggedDart = Engine::LayerMask::NameToLayer("DraggedDart");
  // A cooldown per object hit within HitCooldown; a few at a time, so no growth in play.
  m_HitInteractions.reserve(16);
  m_HitObjects.reserve(16);
  m_PendingInteractionsToDelete.reserve(16);
  m_BoostOverlaps.reserve(16);
}

void DartController::OnEnable() {
  // The board is remembered for this life, so OnDisable leaves the same board it joined even if
  // the current level has changed by then.
  m_Board = Level::Current();
  if (m_Board) m_Board->AddToDartList(this);
  m_IsPerformingMerge = false;
  if (m_DartTrail) m_DartTrail->OpenTrail();
  // A dart starts locked: kinematic and deaf to hits until ActivateBody releases it at launch.
  TogglePhysics(true);
  FinishBoost();
  Engine::Transform& transform = GetTransform();
  // Restarting from the new position keeps FaceMovement from reading the jump from the dart's last
  // place as movement.
  m_StartPosition = m_PreviousPoint = transform.Position();
  Engine::BoxCollider* area = m_Board ? m_Board->LevelArea() : nullptr;
  // Bounds are copied once per life. Without a level area, KeepInsideGameBounds does nothing.
  m_HasGameBounds = area != nullptr;
  if (area) m_GameBounds = area->GetBounds();
  if (Engine::Transform* model = MeshNode()) model->SetLocalRotation(glm::identity<Engine::Quaternion>());
  transform.SetLocalScale(m_OriginalScale * k_SpawnScaleFactor);
  Engine::Tweens::Scale(transform, m_OriginalScale, k_SpawnScaleTime).SetEase(Engine::Ease::OutBounce);
  m_IsDead = false;
  m_HoldLaunchFacing = false;
  m_AllowHorizontalDrag = true;
  // A reused dart starts its life without the cooldowns of its last one.
  m_HitInteractions.clear();
  m_HitObjects.clear();
  m_Subscriptions.Add(InputManager::OnDragDelta, [this](Engine::Vector2 i_Delta) { OnDrag(i_Delta); });
  m_Subscriptions.Add(GameManager::OnRoundStarted, [this] { DartFlightAnimationAtRoundStart(); });
  m_Subscriptions.Add(TouchHandler::OnDartDeselected, [this] { OnDeselect(); });
  m_Subscriptions.Add(TouchHandler::OnDartSelected, [this](int i_Level) { OnLevelHighlight(i_Level); });
}

void DartController::OnDisable() {
  // Must run while m_Board is still set. Level::CheckRoundEnd depends on the dart having left the
  // list by the time its death is announced.
  if (m_Board) m_Board->RemoveFromDartList(this);
  m_Board = nullptr;
  // The cell keeps this dart's record; the object may come back as another dart.
  if (MergeCell* cell = Cell()) {
    // The cell is released only if it still names this dart, so a dart that has since taken the
    // cell is not pushed out.
    if (cell->CellOccupier() == this) cell->ReleaseOccupier();
    m_Cell = nullptr;
  }
  m_Subscriptions.Clear();
  // A pooled dart's moves and merges must not play on while it waits or after it is reused.
  KillTweens();
}

// Two targets are needed: merge sequences and the steering pause belong to the root object, while
// the launch's growth tween is targeted at the mesh node.
void DartController::KillTweens() {
  Engine::Tweens::Kill(&GetGameObject());
  if (m_MeshNode) Engine::Tweens::Kill(m_MeshNode.Get());
}

// Sets the level and everything derived from it. Life and damage are refilled, so a merged dart
// comes out at full strength. An unknown level or an empty picture name keeps the sprite already
// shown.
void DartController::SetLevel(int i_Level) {
  const auto& tuning = GameConfig::Instance().GamePlay;
  const float level = static_cast<float>(i_Level);
  m_Level = i_Level;
  m_Life = GameUtil::WholePart(tuning.DartLifeCurve.Evaluate(level));
  m_Damage = m_CurrentDamage = tuning.DartDamageCurve.Evaluate(level);
  m_DartAdditionalIncome = GameUtil::WholePart(tuning.DartIncomeCoef.Evaluate(level));
  // The dictionary counts from 0 while levels count from 1, so level 1 reads entry 0.
  const auto visual = tuning.DartVisualDataDictionary.find(i_Level - 1);
  if (visual != tuning.DartVisualDataDictionary.end() && m_MeshRenderer && !visual->second.Mesh.empty())
    m_MeshRenderer->SetSprite(k_DartArtFolder + visual->second.Mesh + ".svg");
  ApplyLook();
  OnLevelChange.Raise();
}

// Having a cell is not enough: at launch the body is released while m_Cell may still be set, and
// the dart must then count as flying.
bool DartController::IsResting() const { return m_Cell && (!m_Body || m_Body->IsKinematic()); }

// Chooses between cell size and flight size through IsResting, so it has to run again when the
// dart enters a cell. The tilt is applied only at rest, because in flight FaceMovement owns the
// model's rotation.
void DartController::ApplyLook() {
  const DartLook& look = DartLook::ForLevel(m_Level);
  const bool resting = IsResting();
  if (m_Mesh) m_Mesh->GetTransform().SetLocalScale(Engine::Vector3{resting ? look.cellScale : look.scale});
  // Laid flatter than the cell's diagonal, so the whole dart sits inside its cell.
  if (Engine::Transform* model = MeshNode(); model && resting)
    model->SetLocalRotation(Engine::Transform::EulerToQuaternion(k_RestingTilt));
  if (m_Glow) {
    m_Glow->SetEnabled(look.glow);
    m_Glow->color = look.glowColour;
  }
  if (m_DartTrail) m_DartTrail->SetLevel(m_Level);
}

void DartController::ActivateBody(const Engine::Vector3& i_Velocity) {
  TogglePhysics(false);
  if (m_Body) m_Body->SetVelocity(i_Velocity);
}

// Keeps the two flags opposite, so a kinematic dart never handles hits and a released one does.
void DartController::TogglePhysics(bool i_Lock) {
  if (m_Body) m_Body->SetKinematic(i_Lock);
  m_CanCollide = !i_Lock;
}

void DartController::ActivateBoost() {
  // A second boost restarts the clock and does not add to it: with a BoostTime of 3 and 1 second
  // left, the dart has 3 seconds again, not 4. The trail effect is started only by the first.
  m_BoostTime = GameConfig::Instance().GamePlay.BoostTime;
  if (m_IsOnBoost) return;
  m_IsOnBoost = true;
  if (m_DartTrail) m_DartTrail->ActivateBoost();
}

void DartController::FinishBoost() {
  m_IsOnBoost = false;
  if (m_DartTrail) m_DartTrail->FinishBoost();
}

void DartController::FillCell(MergeCell* i_Cell) {
  // The base call goes first, since ApplyLook checks the cell to choose the resting size. The
  // events follow once the look is up to date.
  CellOccupier::FillCell(i_Cell);
  ApplyLook();
  OnDartCellChange.Raise();
  if (m_Board) m_Board->OnMergePossibility.Raise();
}

// Each enabled dart hears the selected level and lights its own cell if it matches, which marks
// the possible merge partners.
void DartController::OnLevelHighlight(int i_Level) {
  if (i_Level == m_Level && m_Cell) m_Cell->HighlightCell();
}

void DartController::OnSelect() { SetCollisionLayer(m_LayerDraggedDart); }

// The event reaches every enabled dart, not just the dragged one.
void DartController::OnDeselect() { SetCollisionLayer(m_LayerKnife); }

void DartController::SetCollisionLayer(int i_Layer) {
  // An invalid layer index leaves both objects on the layer they have.
  if (!Engine::Layers::IsValid(i_Layer)) return;
  if (m_Mesh) m_Mesh->SetLayer(i_Layer);
  // The body and its collider sit on the dart's root, so it changes layer with the mesh.
  GetGameObject().SetLayer(i_Layer);
}

// ---- physics step and frame ----

void DartController::FixedUpdate() {
  if (m_Body && !m_Body->IsKinematic()) {
    // Limits apply to the velocity left by the previous step, so a velocity set by a bounce later
    // in this step is clamped in the next one.
    ApplyVelocityLimits();
    // Multiplying by mass makes the extra pull the same acceleration for any body: a setting of 10
    // on mass 2 gives force 20, which accelerates it by 10.
    m_Body->AddForce(Engine::Vector3(0.f, -GameConfig::Instance().GamePlay.AdditionalFallGravity * m_Body->GetMass(), 0.f),
                     Engine::eForceMode::Force);
  }
  CheckCollisions();
  KeepInsideGameBounds();
}

void DartController::ApplyVelocityLimits() {
  const auto& tuning = GameConfig::Instance().GamePlay;
  const Engine::Vector3 velocity = m_Body->GetVelocity();
  const Engine::Vector3 limited(tuning.LimitXVelocity.Clamp(velocity.x),
                                tuning.LimitYVelocity.Clamp(velocity.y),
                                tuning.LimitZVelocity.Clamp(velocity.z));
  if (limited != velocity) m_Body->SetVelocity(limited);
}

// Looks ahead along the model's facing, so a target can be hit before the bodies touch. The later
// contact with the same object is then dropped by its cooldown.
void DartController::CheckCollisions() {
  if (!m_CanCollide) return;
  const Engine::Transform& model = MeshNode() ? *MeshNode() : GetTransform();
  const Engine::Vector3 forward = model.Forward();
  const Engine::Vector3 origin = model.Position() + forward * k_RayStartDistance;
  if (Engine::Physics::Raycast(origin, forward, k_RayLength, m_CollisionLayer, m_RaycastHit) &&
      m_RaycastHit.collider)
    OnCollision(&m_RaycastHit.collider->GetGameObject(), m_RaycastHit.point, m_RaycastHit.normal, false);
  // Tested after the ray, so a boost gained from that hit already sweeps balloons in this step.
  if (!m_IsOnBoost) return;
  const Engine::Vector3 centre = model.Position() + forward * k_BoostSphereDistance;
  Engine::Physics::OverlapSphere(centre, k_BoostSphereRadius, m_BoostOverlaps, m_BalloonLayer);
  for (Engine::Collider* collider : m_BoostOverlaps)
    OnCollision(&collider->GetGameObject(), GetTransform().Position(), forward, true);
}

void DartController::KeepInsideGameBounds() {
  if (!m_Body || m_Body->IsKinematic() || !m_HasGameBounds) return;
  // A dart that has left the area is put back at the world origin, with its velocity unchanged.
  if (!m_GameBounds.Contains(GetTransform().Position())) GetTransform().SetPosition(Engine::Vector3(0.f));
}

void DartController::Update() {
  if (m_HoldLaunchFacing)
    m_HoldLaunchFacing = false;  // the launch's first frame keeps the facing the launch gave it
  else if (!GameManager::Instance().IsMergeMenu())
    FaceMovement();
  const float deltaTime = Engine::Time::DeltaTime();
  TickHitCooldowns(deltaTime);
  TickBoost(deltaTime);
}

// Turns the model along the distance covered since the last call. Moves shorter than about a
// millionth of a unit are ignored, so a dart standing still keeps its facing and FacingInPlane
// never gets a zero direction.
void DartController::FaceMovement() {
  const Engine::Vector3 position = GetTransform().Position();
  const Engine::Vector3 movement = position - m_PreviousPoint;
  Engine::Transform* model = MeshNode();
  if (model && movement.x * movement.x + movement.y * movement.y > 1e-12f)
    model->SetRotation(FacingInPlane(movement));
  m_PreviousPoint = position;
}

// Expired entries are gathered first and erased afterwards, because erasing inside the first loop
// would invalidate it. Both lists lose the object together; IsIgnoring reads only m_HitObjects, so
// a leftover there would make the dart ignore the object for the rest of its life.
void DartController::TickHitCooldowns(float i_DeltaTime) {
  m_PendingInteractionsToDelete.clear();
  for (HitInteraction& interaction : m_HitInteractions) {
    interaction.ReduceTime(i_DeltaTime);
    if (interaction.TimeLeft() <= 0.f) m_PendingInteractionsToDelete.push_back(interaction);
  }
  for (const HitInteraction& expired : m_PendingInteractionsToDelete) {
    Engine::GameObject* object = expired.InteractedObject();
    std::erase_if(m_HitInteractions,
                  [object](const HitInteraction& i_Hit) { return i_Hit.InteractedObject() == object; });
    std::erase(m_HitObjects, object);
  }
}

void DartController::TickBoost(float i_DeltaTime) {
  if (!m_IsOnBoost) return;
  m_BoostTime -= i_DeltaTime;
  if (m_BoostTime <= 0.f) FinishBoost();
}

// ---- collisions ----

void DartController::OnCollisionEnter(const Engine::Collision& i_Collision) {
  // A resting dart takes no hits, and without a contact there is no point or normal to bounce
  // from. Only the first contact is used.
  if (!m_CanCollide || i_Collision.contacts.empty()) return;
  Engine::GameObject* other =
      i_Collision.collider ? &i_Collision.collider->GetGameObject() : i_Collision.gameObject;
  const Engine::ContactPoint& contact = i_Collision.contacts.front();
  OnCollision(other, contact.point, contact.normal, false);
}

bool DartController::IsIgnoring(const Engine::GameObject* i_Object) const {
  return std::find(m_HitObjects.begin(), m_HitObjects.end(), i_Object) != m_HitObjects.end();
}

// Every hit comes through here, whatever detected it. A hit starts the object's cooldown, takes
// effect by layer, bounces the dart and finally ends it if its life is used up. Border walls
// bounce too, while other walls return before a cooldown is started.
void DartController::OnCollision(Engine::GameObject* i_Object, const Engine::Vector3& i_Point,
                                 const Engine::Vector3& i_Normal, bool i_PierceThrough) {
  if (m_IsDead || !i_Object || IsIgnoring(i_Object)) return;
  // A wall is left to the physics contact, its friction and bounce: the targets' bounce, with its
  // upward kick, would lift a dart off every ledge it touches and keep it hovering in narrow passages.
  if (i_Object->GetLayer() == m_WallLayer && !i_Object->CompareTag(k_BorderTag)) return;
  // Recorded before the hit takes effect, so further reports of the same object are dropped at
  // once, even when the dart passes through it.
  m_HitObjects.push_back(i_Object);
  m_HitInteractions.emplace_back(i_Object, GameConfig::Instance().GamePlay.HitCooldown);
  const int layer = i_Object->GetLayer();
  if (layer == m_BallonLayer) {
    bool stopHere = false;
    HitBalloon(*i_Object, i_PierceThrough, stopHere);
    // Leaving here skips the damage refill as well as the bounce, which is how the remaining
    // damage carries over to the next balloon.
    if (stopHere) return;
  } else {
    HitSpecialObject(*i_Object, layer);
  }
  m_CurrentDamage = m_Damage;
  Bounce(*i_Object, i_Point, i_Normal);
  if (m_Life <= 0 && !m_IsDead) Die();
}

// With incremental damage and penetration on, a dart of damage 5 meeting balloons of health 3 and
// 4 takes 3 from the first and flies on with 2. It takes 2 from the second, has none left, loses
// one life and bounces with its damage back at 5.
void DartController::HitBalloon(Engine::GameObject& i_Object, bool i_PierceThrough, bool& o_StopHere) {
  Balloon* balloon = i_Object.GetComponentInParent<Balloon>();
  if (!balloon) {
    o_StopHere = true;
    return;
  }
  Health& health = balloon->GetHealth();
  if (i_PierceThrough) {
    // A piercing hit does not use up m_CurrentDamage. With penetration on, the dart therefore
    // passes through and keeps its life; with it off, the hit costs a life and bounces like any
    // other.
    health.DecreaseHealth(k_PierceDamage, m_DartAdditionalIncome);
  } else {
    const float hit =
        GameConfig::Instance().GamePlay.DartIncrementalDamage ? std::min(health.CurrentValue(), m_CurrentDamage) : 1.f;
    health.DecreaseHealth(hit, m_DartAdditionalIncome);
    m_CurrentDamage -= hit;
  }
  if (GameConfig::Instance().GamePlay.DartPenetration && m_CurrentDamage > 0.f) {
    o_StopHere = true;  // flies on with its life; the damage left carries into the next balloon
    return;
  }
  --m_Life;
}

// The component is looked up through the parents, so the collider may sit on a child of the
// target. A border matches none of these layers' cases and only bounces the dart. None of these
// hits costs a life.
void DartController::HitSpecialObject(Engine::GameObject& i_Object, int i_Layer) {
  if (i_Layer == m_BombLayer) {
    if (Bomb* bomb = i_Object.GetComponentInParent<Bomb>()) bomb->Explode(m_DartAdditionalIncome);
  } else if (i_Layer == m_ChestLayer) {
    if (Chest* chest = i_Object.GetComponentInParent<Chest>()) chest->OpenChest();
  } else if (i_Layer == m_PowerUpLayer) {
    if (PowerUpBase* powerUp = i_Object.GetComponentInParent<PowerUpBase>()) powerUp->ApplyPowerUp();
  }
}

void DartController::Bounce(const Engine::GameObject& i_Object, const Engine::Vector3& i_Point,
                            const Engine::Vector3& i_Normal) {
  if (!m_Body) return;
  const auto& tuning = GameConfig::Instance().GamePlay;
  const Engine::Transform& model = MeshNode() ? *MeshNode() : GetTransform();
  Engine::Vector3 reflected = glm::reflect(model.Position() - i_Point, i_Normal);
  if (i_Object.CompareTag(k_BorderTag)) {
    // A hit exactly at the model's position has no direction of its own: leave along the normal.
    if (glm::dot(reflected, reflected) < 1e-12f) reflected = -i_Normal;
    const float speed = std::max(glm::length(m_Body->GetVelocity()), tuning.MinBorderSideVelocity);
    // For a border to the right, touched at (5, 0) by a dart at (4, 0.5) with normal (-1, 0), the
    // offset (-1, 0.5) reflects to (1, 0.5). Negated, it sends the dart left and downwards, at its
    // current speed or the minimum if that is higher.
    m_Body->SetVelocity(-glm::normalize(reflected) * speed);
    // Steering stops so that a continuing drag cannot push the dart straight back into the border.
    // The timer belongs to the root object and dies with KillTweens; OnEnable then restores
    // steering for the next life.
    m_AllowHorizontalDrag = false;
    // Each bounce pauses steering for the whole ignore time, even within an earlier pause.
    m_SteeringPause.Kill();
    m_SteeringPause = Engine::Tweens::DelayedCall(tuning.HorizontalDragIgnoreTime, [this] {
                        m_AllowHorizontalDrag = true;
                      }).SetTarget(&GetGameObject());
    return;
  }
  // The old velocity is dropped, so the impulse alone decides how the dart leaves, however fast it
  // came in.
  m_Body->SetVelocity(Engine::Vector3(0.f));
  m_Body->AddForce(Engine::Vector3(reflected.x * (tuning.MinSideForce + tuning.SideForceMultiplier),
                                   reflected.y * tuning.UpForceMultiplier + tuning.MinYUpForce, 0.f),
                   Engine::eForceMode::Impulse);
}

// m_IsDead is set first to shut out hits still to come in this step. The effect takes its position
// and colour from the dart before the pool gets it, and the event comes last so that the board has
// already lost this dart when it checks for the end of the round.
void DartController::Die() {
  m_IsDead = true;
  if (Engine::GameObject* vfx = PoolManager::Instance().Dequeue(ePoolType::DartDeathVFX, GetTransform().Position()))
    if (auto* effect = vfx->GetComponent<DartDeathEffect>()) effect->SetColour(DartLook::ForLevel(m_Level).trail);
  PoolManager::Instance().Queue(ePoolType::Dart, &GetGameObject());
  OnDartDeath.Raise();
}

// ---- steering and launch ----

void DartController::OnDrag(const Engine::Vector2& i_DeltaAmount) {
  if (!m_AllowHorizontalDrag || !m_Body || m_Body->IsKinematic()) return;
  const auto& tuning = GameConfig::Instance().GamePlay;
  Engine::Vector3 velocity = m_Body->GetVelocity();
  // Part of the old sideways speed is kept and the drag is added as an impulse. With a coefficient
  // of 0.5, a speed of 4 drops to 2 before the push.
  velocity.x *= tuning.DragOldVelocityCoef;
  m_Body->SetVelocity(velocity);
  m_Body->AddForce(Engine::Vector3(i_DeltaAmount.x * tuning.DragNewForce, 0.f, 0.f),
                   Engine::eForceMode::Impulse);
}

void DartController::DartFlightAnimationAtRoundStart() {
  ActivateBody(Engine::Vector3(0.f));
  // The jump starts upwards: the dart faces that way, in full, from the first frame, before the
  // first physics step (a small fall) could turn it about.
  if (Engine::Transform* model = MeshNode()) model->SetRotation(FacingInPlane(Engine::Vector3(0.f, 1.f, 0.f)));
  m_HoldLaunchFacing = true;
  // Without this, the first frame that follows the movement would measure from wherever the dart
  // was last tracked.
  m_PreviousPoint = GetTransform().Position();
  const auto& tuning = GameConfig::Instance().GamePlay;
  Engine::Transform& transform = GetTransform();
  const Engine::Vector3 start = transform.Position();
  // The jump lands MergeGridHeightOffset below the start, at z 0, the play plane: from y 10 with
  // an offset of 6 it ends at y 4.
  const Engine::Vector3 end(start.x, start.y - tuning.MergeGridHeightOffset, 0.f);
  Engine::Tweens::Jump(transform, end, k_LaunchJumpPower, 1, tuning.DartFlightAnimationTime)
      .SetEase(Engine::Ease::Linear)
      .OnComplete([this] { m_StartPosition = m_PreviousPoint = GetTransform().Position(); });
  // Out of the cell, the dart grows to its flight size as it jumps.
  if (m_Mesh && m_MeshNode)
    Engine::Tweens::Scale(m_Mesh->GetTransform(), Engine::Vector3{DartLook::ForLevel(m_Level).scale},
                          tuning.DartFlightAnimationTime * k_LaunchGrowShare)
        .SetEase(Engine::Ease::OutBack)
        .SetTarget(m_MeshNode.Get());
}

void DartController::FlyToPoint(const Engine::Vector3& i_Point) {
  Engine::Transform& transform = GetTransform();
  // Constant average speed rather than constant time: 10 units at speed 20 take half a second.
  const float duration = glm::distance(transform.Position(), i_Point) / k_FlySpeed;
  Engine::Tweens::Move(transform, i_Point, duration).SetEase(Engine::Ease::OutSine);
}

// ---- merging ----

bool DartController::MergeWith(DartController* i_OtherDart) {
  if (!i_OtherDart || i_OtherDart == this || m_IsPerformingMerge || i_OtherDart->IsPerformingMerge())
    return false;
  if (i_OtherDart->Level() != m_Level || m_Level >= GameConfig::Instance().GamePlay.MaxDartLevel) return false;
  const Engine::Vector3 masterPosition = i_OtherDart->GetTransform().Position();
  MergeAnimation(false, masterPosition);
  i_OtherDart->MergeAnimation(true, masterPosition);
  OnDartMerge.Raise();
  if (m_Board) m_Board->OnMergePossibility.Raise();
  return true;
}

// Both darts run this at the same time, moving to opposite sides of the master's place and then
// meeting there. With the master at x 2, it goes to 3 and the other to 1, and both reach 2 after
// 0.3 seconds.
void DartController::MergeAnimation(bool i_IsMaster, const Engine::Vector3& i_MasterPosition) {
  m_IsPerformingMerge = true;
  if (m_DartTrail) m_DartTrail->CloseTrail();
  if (m_Cell) m_Cell->ClearText();
  Engine::Transform& transform = GetTransform();
  const Engine::Vector3 aside =
      i_MasterPosition + Engine::Vector3(i_IsMaster ? k_MergeSideOffset : -k_MergeSideOffset, 0.f, 0.f);
  Engine::TweenSequence sequence = Engine::Tweens::Sequence();
  sequence.Append(Engine::Tweens::Move(transform, aside, k_MergeMoveTime).SetEase(Engine::Ease::InSine));
  sequence.Insert(
      k_MergeMoveTime,
      Engine::Tweens::Move(transform, i_MasterPosition, k_MergeMoveTime).SetEase(Engine::Ease::InSine));
  sequence.SetTarget(&GetGameObject());
  sequence.OnComplete([this, i_IsMaster] { PerformMerge(i_IsMaster); });
}

void DartController::PerformMerge(bool i_IsMaster) {
  if (!i_IsMaster) {
    // The cell is emptied before the dart is pooled, so the layout saved in FinishMerge does not
    // still count the dart that was merged away.
    if (MergeCell* cell = Cell()) cell->EmptyCell();
    PoolManager::Instance().Queue(ePoolType::Dart, &GetGameObject());
    return;
  }
  const auto& tuning = GameConfig::Instance().GamePlay;
  SetLevel(m_Level + 1);
  SoundEffects::Play(tuning.DartMergeSound);
  if (m_MergeParticle) {
    m_MergeParticle->SetActive(true);
    if (auto* particles = m_MergeParticle->GetComponent<Engine::ParticleSystem>()) particles->Play();
  }
  Engine::Transform& transform = GetTransform();
  // Three sizes follow one another: the start scale at once, the end scale over MAMergeTime, then
  // back to the original over MAWaitTime. The master stays marked as merging throughout, which
  // keeps it out of other merges.
  transform.SetLocalScale(m_OriginalScale * tuning.MAMergeStartScale);
  Engine::Tween settle = Engine::Tweens::Scale(transform, m_OriginalScale, tuning.MAWaitTime);
  // Without a configured curve the tween keeps its default easing.
  if (!tuning.MAWaitingScaleCurve.Empty()) settle.SetEase(tuning.MAWaitingScaleCurve);
  Engine::TweenSequence sequence = Engine::Tweens::Sequence();
  sequence.Append(
      Engine::Tweens::Scale(transform, m_OriginalScale * tuning.MAMergeEndScale, tuning.MAMergeTime)
          .SetEase(Engine::Ease::OutBounce));
  sequence.Insert(tuning.MAMergeTime, settle);
  sequence.SetTarget(&GetGameObject());
  sequence.OnComplete([this] { FinishMerge(); });
  // MergeAnimation cleared the cell's text; it is refreshed now that the new level is set.
  if (m_Cell) m_Cell->UpdateText();
}

void DartController::FinishMerge() {
  if (m_DartTrail) m_DartTrail->OpenTrail();
  // Cleared before OnMergePossibility is raised, so listeners looking for a pair find this dart
  // available again. The layout is saved at this point because the level is raised and the other
  // dart's cell has been emptied.
  m_IsPerformingMerge = false;
  GameConfig::Instance().Haptics.PlayHaptic(BrindleSDKSlim::eHapticType::HeavyImpact);
  DartDataStorage::SaveDartData();
  if (m_Board) m_Board->OnMergePossibility.Raise();
}

}  // namespace Popfall
