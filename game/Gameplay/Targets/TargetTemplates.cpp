/*
 * Assembles balloons, bombs, chests and power-ups from engine objects, sprites, physics and
 * particle bursts. Each builder makes its root with Root, which sets the layer, then hangs
 * pictures and effects on it through Child, which copies that layer. FloatingBody and SeenSprite
 * work as a pair: the first leaves the body kinematic, the second frees it once its picture is
 * seen. Child names are part of the contract, since components such as PowerUpBase find their
 * parts by name.
 */
#include "game/Gameplay/Targets/TargetTemplates.h"

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Layers.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Gameplay/Targets/Balloon.h"
#include "game/Gameplay/Targets/BalloonPainter.h"
#include "game/Gameplay/Targets/BalloonPop.h"
#include "game/Gameplay/Targets/Bomb.h"
#include "game/Gameplay/Targets/Chest.h"
#include "game/Gameplay/Targets/GiftReveal.h"
#include "game/Gameplay/Targets/Health.h"
#include "game/Gameplay/Targets/PopBurst.h"
#include "game/Gameplay/Targets/PowerUpAddDart.h"
#include "game/Gameplay/Targets/PowerUpExtraCurrency.h"
#include "game/Gameplay/Targets/PowerUpFireDarts.h"
#include "game/Gameplay/Targets/PowerUpRandomReward.h"
#include "game/Gameplay/Targets/WakeBodyWhenSeen.h"

namespace Popfall {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::SpriteRenderer;
using Engine::Vector2;
using Engine::Vector3;

// Targets draw in front of walls and background, the flash over its balloon.
constexpr int k_TargetSortingOrder = 10;
constexpr float k_BalloonRadius = 0.5f;
// As wide as the collision sphere (2 x 0.5 = 1) but 0.25 taller, so part of the picture lies
// outside the collider.
const Vector2 k_BalloonSize{1.f, 1.25f};
constexpr int k_ChestCoins = 60;

int LayerOf(const char* i_Name) { return Engine::Layers::NameToLayer(i_Name); }

GameObject& Child(Engine::Scene& i_Scene, GameObject& i_Parent, const char* i_Name,
                  const Vector3& i_LocalEuler = Vector3{0.f}) {
  GameObject* child = i_Scene.CreateGameObject(i_Name, &i_Parent);
  // Copied once, at creation: the parent's layer has to be set before its children are added.
  child->SetLayer(i_Parent.GetLayer());
  child->GetTransform().SetLocalEulerAngles(i_LocalEuler);
  return *child;
}

// A sprite whose first sight wakes the physics of the object that owns it.
void SeenSprite(GameObject& i_Object, const char* i_Path, const Vector2& i_Size) {
  SpriteRenderer::AddTo(i_Object, i_Path, i_Size, k_TargetSortingOrder);
  i_Object.AddComponent<WakeBodyWhenSeen>();
}

// Inert (kinematic) until seen, then floating: pushed by darts, never falling, kept in the plane.
void FloatingBody(GameObject& i_Object, float i_Mass) {
  auto* body = i_Object.AddComponent<Engine::Rigidbody>();
  body->SetMass(i_Mass);
  body->SetUseGravity(false);
  // With gravity off, drag is what brings a pushed target back to rest.
  body->SetDrag(4.f);
  body->SetAngularDrag(4.f);
  body->SetConstraints(Engine::eRigidbodyConstraints::FreezePositionZ |
                       Engine::eRigidbodyConstraints::FreezeRotation);
  // WakeBodyWhenSeen clears this later, so a floating target needs a SeenSprite below it or it
  // stays inert.
  body->SetKinematic(true);
}

void Sphere(GameObject& i_Object, float i_Radius) {
  i_Object.AddComponent<Engine::SphereCollider>()->SetRadius(i_Radius);
}

// The values that differ from burst to burst; Burst fixes the rest. The looks below are filled by
// position, so reordering these fields changes their meaning. Lifetime, speed and size take either
// one value or a minimum and maximum.
struct BurstLook {
  int count;
  Engine::MinMaxFloat lifetime;
  Engine::MinMaxFloat speed;
  Engine::MinMaxFloat size;
  Engine::MinMaxColor colour;
  const char* texture;
  float gravity;
  Engine::ParticleShape shape;
};

// A one-shot burst that waits to be played (never on enable).
Engine::ParticleSystem& Burst(GameObject& i_Object, const BurstLook& i_Look) {
  // The count goes to both the system and its single burst. A caller that replaces the bursts
  // should keep their total at this count, as the chest does.
  auto* particles = i_Object.AddComponent<Engine::ParticleSystem>(static_cast<std::size_t>(i_Look.count));
  particles->looping = false;
  particles->playOnAwake = false;
  particles->duration = 0.1f;
  // With no steady rate, particles come from the burst list alone.
  particles->rateOverTime = 0.f;
  particles->bursts = {Engine::ParticleBurst{0.f, i_Look.count}};
  particles->startLifetime = i_Look.lifetime;
  particles->startSpeed = i_Look.speed;
  particles->startSize = i_Look.size;
  particles->startColor = i_Look.colour;
  particles->texture = i_Look.texture;
  particles->gravityModifier = i_Look.gravity;
  particles->shape = i_Look.shape;
  particles->shapeRadius = 0.3f;
  particles->shapeAngle = 35.f;
  // Particles shrink to a fifth of their size, so one that starts at 0.5 ends at 0.1. They stay
  // opaque for 60% of their life, then fade out.
  particles->sizeOverLifetime = Engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.2f);
  particles->colorOverLifetime = Engine::Gradient({}, {{1.f, 0.f}, {1.f, 0.6f}, {0.f, 1.f}});
  // This is 12, above the targets (10) and the balloon's flash (11).
  particles->sortingOrder = k_TargetSortingOrder + 2;
  return *particles;
}

// The ring needs only a size and a lifetime, because PopEffect always makes it one motionless
// particle. ringSize is the size before the growth curve is applied.
struct PopLook {
  BurstLook shards;
  float ringSize;
  float ringLifetime;
  BurstLook sparks;
};

// A pop's shards on the object itself, its shock ring and sparks as children (see PopBurst): the
// ring starts at the centre and grows, holding most of its colour through the first half of its
// life so it reads against the light backgrounds, drawn over the shards.
void PopEffect(Engine::Scene& i_Scene, GameObject& i_Object, const PopLook& i_Look) {
  Burst(i_Object, i_Look.shards);
  GameObject& ring = Child(i_Scene, i_Object, "Ring");
  Engine::ParticleSystem& rim = Burst(ring, {1,
                                             {i_Look.ringLifetime},
                                             {0.f},
                                             {i_Look.ringSize},
                                             Color::White(),
                                             "art/fx/ring.svg",
                                             0.f,
                                             Engine::ParticleShape::eSphere});
  // Together with the zero speed, this keeps the ring exactly on the centre; the shared radius of
  // 0.3 would shift it.
  rim.shapeRadius = 0.f;
  // The curve multiplies ringSize: the balloon's 2.4 grows from 1.08 to 3.84, and the bomb's 5
  // from 2.25 to 8.
  rim.sizeOverLifetime = Engine::AnimationCurve::Linear(0.f, 0.45f, 1.f, 1.6f);
  rim.colorOverLifetime = Engine::Gradient({}, {{1.f, 0.f}, {0.8f, 0.5f}, {0.f, 1.f}});
  rim.sortingOrder = k_TargetSortingOrder + 3;
  Burst(Child(i_Scene, i_Object, "Sparks"), i_Look.sparks).sortingOrder = k_TargetSortingOrder + 3;
  // PowerUpBase looks for this component and a BalloonPop on the same object, so its builder adds
  // the BalloonPop after this call.
  i_Object.AddComponent<PopBurst>();
}

GameObject& Root(Engine::Scene& i_Scene, GameObject* i_Parent, const std::string& i_Name, const char* i_Layer,
                 const Vector3& i_Position) {
  GameObject* root = i_Scene.CreateGameObject(i_Name, i_Parent);
  // Set here, before a builder adds children, because Child copies it.
  root->SetLayer(LayerOf(i_Layer));
  root->GetTransform().SetLocalPosition(i_Position);
  return *root;
}

// A new kind needs a case here: a value without one adds no component, which leaves a pick-up that
// looks right but has no effect.
void AddPowerUpComponent(GameObject& i_Object, ePowerUpKind i_Kind) {
  switch (i_Kind) {
    case ePowerUpKind::AddDart:
      i_Object.AddComponent<PowerUpAddDart>();
      return;
    case ePowerUpKind::ExtraCurrency:
      i_Object.AddComponent<PowerUpExtraCurrency>();
      return;
    case ePowerUpKind::FireDarts:
      i_Object.AddComponent<PowerUpFireDarts>();
      return;
    case ePowerUpKind::RandomReward:
      i_Object.AddComponent<PowerUpRandomReward>();
      return;
  }
}

}  // namespace

void RegisterTargetTemplates(Engine::Scene& i_Scene) {
  // The template is called with a scene and a parent only, which is why BuildBalloon takes no
  // position and leaves the balloon at its parent's origin.
  i_Scene.RegisterTemplate(k_BalloonTemplate, &BuildBalloon);
}

GameObject* BuildBalloon(Engine::Scene& i_Scene, GameObject* i_Parent) {
  Engine::Scene::BuildScope scope(i_Scene);
  GameObject& balloon = Root(i_Scene, i_Parent, "Balloon", "Balloon", Vector3{0.f});
  balloon.AddComponent<Health>();
  // Before the painter, so a hit's pop effect takes the colour the balloon had.
  balloon.AddComponent<Balloon>();
  balloon.AddComponent<BalloonPainter>();
  FloatingBody(balloon, 1.f);
  Sphere(balloon, k_BalloonRadius);

  // The board turns balloons by (0, 90, 0); the pictures turn back to face the camera.
  const Vector3 faceCamera{0.f, -90.f, 0.f};
  GameObject& model = Child(i_Scene, balloon, "Model", faceCamera);
  SeenSprite(Child(i_Scene, model, "RegularBalloon"), "art/balloon/balloon.svg", k_BalloonSize);
  GameObject& heart = Child(i_Scene, model, "HeartBalloon");
  SeenSprite(heart, "art/balloon/balloon_heart.svg", k_BalloonSize);
  // Both variants are built, but only the regular one starts active. Their names match the entries
  // of eObstacles.
  heart.SetActive(false);
  GameObject& flash = Child(i_Scene, balloon, "White Flash", faceCamera);
  // Starts fully transparent, so the flash can stay active without being seen until its alpha is
  // raised.
  SpriteRenderer::AddTo(flash, "art/balloon/flash.svg", k_BalloonSize, k_TargetSortingOrder + 1).color =
      Color{1.f, 1.f, 1.f, 0.f};

  GameObject& pop = Child(i_Scene, balloon, "BalloonExplosion");
  PopEffect(i_Scene, pop,
            {{PopBurst::k_MaxShards,
              {0.45f, 0.8f},
              {4.f, 7.f},
              {0.4f, 0.7f},
              Color::White(),
              "art/fx/shard.svg",
              1.4f,
              Engine::ParticleShape::eSphere},
             2.4f,
             0.35f,
             {PopBurst::k_MaxSparks,
              {0.2f, 0.4f},
              {4.f, 9.f},
              {0.14f, 0.3f},
              Color::White(),
              "art/fx/spark.svg",
              0.4f,
              Engine::ParticleShape::eSphere}});
  pop.AddComponent<BalloonPop>();
  return &balloon;
}

GameObject* BuildBomb(Engine::Scene& i_Scene, GameObject* i_Parent, const Vector3& i_Position) {
  Engine::Scene::BuildScope scope(i_Scene);
  GameObject& bomb = Root(i_Scene, i_Parent, "Bomb", "Bomb", i_Position);
  FloatingBody(bomb, 2.f);
  Sphere(bomb, 0.55f);
  // The mask holds the balloon layer alone. The name must match the layer BuildBalloon gives its
  // root.
  bomb.AddComponent<Bomb>()->m_CollisionLayers = Engine::LayerMask::GetMask({"Balloon"});
  // The picture is 1.2 across and the collider 1.1, so the sphere sits just inside the drawn edge.
  SeenSprite(Child(i_Scene, bomb, "Model"), "art/bomb/bomb.svg", Vector2{1.2f, 1.2f});
  GameObject& explosion = Child(i_Scene, bomb, "BombExplosion");
  // Fire and smoke, a ring the size of the blast's reach, and hot sparks.
  PopEffect(i_Scene, explosion,
            {{PopBurst::k_MaxShards,
              {0.45f, 0.8f},
              {4.f, 8.f},
              {0.7f, 1.3f},
              Engine::MinMaxColor(Color{1.f, 0.85f, 0.2f}, Color{1.f, 0.35f, 0.1f}),
              "art/fx/smoke.svg",
              -0.3f,
              Engine::ParticleShape::eSphere},
             5.f,
             0.4f,
             {PopBurst::k_MaxSparks,
              {0.35f, 0.7f},
              {8.f, 14.f},
              {0.25f, 0.45f},
              Engine::MinMaxColor(Color{1.f, 0.95f, 0.6f}, Color{1.f, 0.6f, 0.15f}),
              "art/fx/spark.svg",
              0.8f,
              Engine::ParticleShape::eSphere}});
  explosion.AddComponent<BalloonPop>();
  return &bomb;
}

GameObject* BuildChest(Engine::Scene& i_Scene, GameObject* i_Parent, const Vector3& i_Position) {
  Engine::Scene::BuildScope scope(i_Scene);
  GameObject& chest = Root(i_Scene, i_Parent, "Chest", "Chest", i_Position);
  // FloatingBody is not used here, and the pictures below carry no WakeBodyWhenSeen, so being seen
  // never frees the chest: it stays where it was placed.
  auto* body = chest.AddComponent<Engine::Rigidbody>();
  body->SetKinematic(true);
  body->SetUseGravity(false);
  // Matches the picture's width but is 0.3 lower than its height of 1.9.
  chest.AddComponent<Engine::BoxCollider>()->SetSize(Vector3{2.4f, 1.6f, 1.f});
  chest.AddComponent<Chest>();
  const Vector2 size{2.4f, 1.9f};
  SpriteRenderer::AddTo(Child(i_Scene, chest, "ChestClosed"), "art/chest/chest_closed.svg", size,
                        k_TargetSortingOrder);
  GameObject& opened = Child(i_Scene, chest, "ChestOpened");
  SpriteRenderer::AddTo(opened, "art/chest/chest_open.svg", size, k_TargetSortingOrder);
  // Only the closed picture starts active; the open one, the lid, the glow and the coins all wait
  // for the opening.
  opened.SetActive(false);
  // Thrown off and hidden again by the opening.
  GameObject& lid = Child(i_Scene, chest, "Lid");
  SpriteRenderer::AddTo(lid, "art/chest/chest_lid.svg", size, k_TargetSortingOrder + 1);
  lid.SetActive(false);
  GameObject& glow = Child(i_Scene, chest, "Glow");
  // Drawn at 9, behind the chest at 10. At 5 by 5 it is larger than the chest picture, so it shows
  // around the edges.
  SpriteRenderer::AddTo(glow, "art/fx/glow.svg", Vector2{5.f, 5.f}, k_TargetSortingOrder - 1);
  glow.SetActive(false);
  // The cone opens along local +z: turned to throw the coins upwards, in two waves.
  GameObject& burst = Child(i_Scene, chest, "MoneyBurst", Vector3{-90.f, 0.f, 0.f});
  Engine::ParticleSystem& coins = Burst(burst, {k_ChestCoins,
                                                {0.8f, 1.3f},
                                                {7.f, 13.f},
                                                {0.35f, 0.55f},
                                                Engine::MinMaxColor(Color{1.f, 0.95f, 0.6f}, Color::White()),
                                                "art/fx/coin.svg",
                                                1.6f,
                                                Engine::ParticleShape::eCone});
  // Burst's default of 0.1 would end before the second wave at 0.18.
  coins.duration = 0.3f;
  // 60 coins split into 36 and 24, which adds up to the count given to Burst. Multiplying first
  // matters in integer arithmetic, as 3 / 5 alone is 0. A total that is not a multiple of 5 loses
  // coins to rounding: 62 would give 37 and 24.
  coins.bursts = {Engine::ParticleBurst{0.f, k_ChestCoins * 3 / 5},
                  Engine::ParticleBurst{0.18f, k_ChestCoins * 2 / 5}};
  // A child of the coin burst, so activating or hiding that object covers both.
  Burst(Child(i_Scene, burst, "Sparkle"), {30,
                                           {0.4f, 0.8f},
                                           {3.f, 8.f},
                                           {0.2f, 0.4f},
                                           Engine::MinMaxColor(Color{1.f, 0.97f, 0.7f}, Color::White()),
                                           "art/fx/spark.svg",
                                           0.3f,
                                           Engine::ParticleShape::eSphere});
  burst.SetActive(false);
  return &chest;
}

GameObject* BuildPowerUp(Engine::Scene& i_Scene, GameObject* i_Parent, const Vector3& i_Position,
                         ePowerUpKind i_Kind) {
  Engine::Scene::BuildScope scope(i_Scene);
  // The kind's name becomes part of the object's name, for example "PowerUp AddDart".
  GameObject& powerUp =
      Root(i_Scene, i_Parent, "PowerUp " + std::string(PowerUpKindName(i_Kind)), "PowerUp", i_Position);
  // Forward (+z) turned to world up; the picture turns back to the camera.
  powerUp.GetTransform().SetLocalEulerAngles(Vector3{-90.f, 0.f, 0.f});
  FloatingBody(powerUp, 1.f);
  Sphere(powerUp, 0.5f);
  AddPowerUpComponent(powerUp, i_Kind);
  SeenSprite(Child(i_Scene, powerUp, "Model", Vector3{90.f, 0.f, 0.f}), PowerUpPicture(i_Kind),
             Vector2{1.1f, 1.1f});
  // PowerUpBase::Awake finds this child by name; under another name the pick-up would still work,
  // but without its burst.
  GameObject& pickup = Child(i_Scene, powerUp, "PickupBurst");
  // The shards have no gravity and the coins a negative one, so the coins drift upwards, unlike a
  // balloon's shards, which fall.
  PopEffect(i_Scene, pickup,
            {{PopBurst::k_MaxShards,
              {0.35f, 0.6f},
              {3.f, 6.f},
              {0.15f, 0.3f},
              Color::White(),
              "art/fx/spark.svg",
              0.f,
              Engine::ParticleShape::eSphere},
             2.6f,
             0.35f,
             {PopBurst::k_MaxSparks,
              {0.3f, 0.5f},
              {1.f, 3.f},
              {0.2f, 0.35f},
              Color::White(),
              "art/fx/coin.svg",
              -0.5f,
              Engine::ParticleShape::eSphere}});
  // Needed beside the PopBurst: AcknowledgePickup plays nothing unless both were found.
  pickup.AddComponent<BalloonPop>();
  // Only the random kind looks for this child. It starts with the gift's own picture, and
  // OnPowerUp hands GiftReveal the picture of the drawn kind.
  if (i_Kind == ePowerUpKind::RandomReward) {
    GameObject& reveal = Child(i_Scene, powerUp, "GiftReveal", Vector3{90.f, 0.f, 0.f});
    // Order 14 puts the badge over the ring and sparks of the pick-up burst, which are at 13.
    SpriteRenderer::AddTo(reveal, PowerUpPicture(i_Kind), Vector2{1.1f, 1.1f}, k_TargetSortingOrder + 4);
    reveal.AddComponent<GiftReveal>();
  }
  return &powerUp;
}

}  // namespace Popfall
