/*
 * Assembles the dart and its death burst in code and registers both builders with the scene under
 * their template names. BuildDart stacks a physics body, the Model, Mesh and Glow nodes, a trail
 * and a merge effect, then attaches the controller that drives them. BuildDartDeathVFX makes three
 * one-shot bursts on one object tree and attaches the effect that colours and recycles them.
 * Registration also sets which dart layers ignore each other.
 */
#include "game/Gameplay/Dart/DartTemplate.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Core/World.h"
#include "engine/Physics/Layers.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/TrailRenderer.h"
#include "game/Config/GameConfig.h"
#include "game/Gameplay/Dart/DartController.h"
#include "game/Gameplay/Dart/DartDeathEffect.h"
#include "game/Gameplay/Dart/DartTrail.h"

namespace Popfall {

namespace {

using Engine::Vector2;
using Engine::Vector3;

// A 0.6 wide circle in the play plane: narrower than the picture's 1.4 length, but wider than its
// 0.35 height.
constexpr float k_ColliderRadius = 0.3f;
// The trail and glow draw one below this, the merge and death particles one above.
constexpr int k_DartSortingOrder = 20;
const Vector2 k_DartSpriteSize{1.4f, 0.35f};
// Centred: the picture sits in the middle of its cell and of its body.
const Vector2 k_DartPivot{0.5f, 0.5f};
// Multiplies the picture's size per axis, giving a halo of 1.75 by 0.665; the larger factor on the
// thin side keeps the glow visible around it.
const Vector2 k_GlowGrowth{1.25f, 1.9f};

int Layer(const char* i_Name) { return Engine::LayerMask::NameToLayer(i_Name); }

void AddBody(Engine::GameObject& i_Dart) {
  auto* body = i_Dart.AddComponent<Engine::Rigidbody>();
  body->SetMass(1.f);
  body->SetKinematic(true);
  // Keeps the dart in the play plane: it can move in x and y and turn about z only.
  body->SetConstraints(Engine::eRigidbodyConstraints::FreezePositionZ |
                       Engine::eRigidbodyConstraints::FreezeRotationX |
                       Engine::eRigidbodyConstraints::FreezeRotationY);
  // A fast dart could otherwise pass through a thin collider between two physics steps.
  body->SetCollisionDetectionMode(Engine::eCollisionDetectionMode::Continuous);
  // On the root, not on the turning model, so the shape never has to follow the model's turns.
  i_Dart.AddComponent<Engine::SphereCollider>()->SetRadius(k_ColliderRadius);
}

void AddModel(Engine::Scene& i_Scene, Engine::GameObject& i_Dart) {
  // The controller declares these node names, so they are shared constants. Glow hangs under Mesh
  // and therefore takes on its turn and scale.
  Engine::GameObject* model = i_Scene.CreateGameObject(DartController::k_ModelName, &i_Dart);
  Engine::GameObject* mesh = i_Scene.CreateGameObject(DartController::k_MeshName, model);
  mesh->SetLayer(i_Dart.GetLayer());
  // The art points along +x; this turn lays it along the model's forward, in the play plane.
  mesh->GetTransform().SetLocalEulerAngles(Vector3{0.f, -90.f, 0.f});
  Engine::SpriteRenderer::AddTo(*mesh, "art/dart/dart_1.svg", k_DartSpriteSize, k_DartSortingOrder).pivot =
      k_DartPivot;
  Engine::GameObject* glow = i_Scene.CreateGameObject(DartController::k_GlowName, mesh);
  glow->SetLayer(i_Dart.GetLayer());
  auto& halo = Engine::SpriteRenderer::AddTo(*glow, "art/dart/glow.svg", k_DartSpriteSize * k_GlowGrowth,
                                             k_DartSortingOrder - 1);
  halo.pivot = k_DartPivot;
  // A new dart is level 1, whose look has no glow; DartLook lights it for levels 4 and 5 only.
  halo.SetEnabled(false);
}

void AddTrail(Engine::GameObject& i_Dart) {
  auto* trail = i_Dart.AddComponent<Engine::TrailRenderer>();
  trail->time = 0.35f;
  trail->startWidth = 0.25f;
  trail->endWidth = 0.f;
  // Read while the dart is being built, so the configuration must be ready before then.
  trail->colorGradient = GameConfig::Instance().GamePlay.StandardDartTrail;
  trail->sortingOrder = k_DartSortingOrder - 1;
  i_Dart.AddComponent<DartTrail>();
}

void AddMergeEffect(Engine::Scene& i_Scene, Engine::GameObject& i_Dart) {
  Engine::GameObject* vfx = i_Scene.CreateGameObject(DartController::k_MergeVFXName, &i_Dart);
  auto* particles = vfx->AddComponent<Engine::ParticleSystem>(64);
  particles->looping = false;
  particles->playOnAwake = false;  // played by the merge only, not each time the pool hands the dart out
  particles->duration = 0.6f;
  // With no steady emission, the burst at time zero releases all 24 sparks at once.
  particles->rateOverTime = 0.f;
  particles->bursts = {Engine::ParticleBurst{0.f, 24}};
  particles->shape = Engine::ParticleShape::eSphere;
  particles->shapeRadius = 0.3f;
  particles->startLifetime = Engine::MinMaxFloat(0.3f, 0.6f);
  particles->startSpeed = Engine::MinMaxFloat(2.f, 5.f);
  particles->startSize = Engine::MinMaxFloat(0.1f, 0.25f);
  particles->startColor = Engine::MinMaxColor(Engine::Color{1.f, 0.95f, 0.5f, 1.f});
  particles->texture = "art/fx/spark.svg";
  particles->sortingOrder = k_DartSortingOrder + 1;
  vfx->SetActive(false);
}

// Holds what differs between the parts of the death burst. It is filled by position, so reordering
// fields changes the meaning of the lists in BuildDartDeathVFX, where lifetime, speed and size
// share a type.
struct DeathBurstLook {
  int count;
  Engine::MinMaxFloat lifetime;
  Engine::MinMaxFloat speed;
  Engine::MinMaxFloat size;
  const char* texture;
  float gravity;
};

// One part of a dart's death burst, played whenever the pool hands the effect out.
Engine::ParticleSystem& DeathBurst(Engine::GameObject& i_Object, const DeathBurstLook& i_Look) {
  auto* particles = i_Object.AddComponent<Engine::ParticleSystem>(static_cast<std::size_t>(i_Look.count));
  particles->looping = false;
  particles->duration = 0.2f;
  particles->rateOverTime = 0.f;
  particles->bursts = {Engine::ParticleBurst{0.f, i_Look.count}};
  particles->shape = Engine::ParticleShape::eSphere;
  particles->shapeRadius = 0.2f;
  particles->startLifetime = i_Look.lifetime;
  particles->startSpeed = i_Look.speed;
  particles->startSize = i_Look.size;
  particles->gravityModifier = i_Look.gravity;
  particles->texture = i_Look.texture;
  // Shrinks to 30 percent over its life: a shard born at 0.3 ends at 0.09.
  particles->sizeOverLifetime = Engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.3f);
  // Opacity holds for the first half of the life, then fades to nothing; a particle living 0.8
  // seconds starts fading at 0.4.
  particles->colorOverLifetime = Engine::Gradient({}, {{1.f, 0.f}, {1.f, 0.5f}, {0.f, 1.f}});
  particles->sortingOrder = k_DartSortingOrder + 1;
  return *particles;
}

}  // namespace

Engine::GameObject* BuildDart(Engine::Scene& i_Scene, Engine::GameObject* i_Parent) {
  Engine::GameObject* dart = i_Scene.CreateGameObject(k_DartTemplate, i_Parent);
  // Must come before AddModel, which copies this layer to the mesh and the glow.
  dart->SetLayer(Layer("Knife"));
  AddBody(*dart);
  AddModel(i_Scene, *dart);
  AddTrail(*dart);
  AddMergeEffect(i_Scene, *dart);
  // Attached last, when the body, nodes, trail and merge effect it works with already exist.
  auto* controller = dart->AddComponent<DartController>();
  controller->SetLayerMasks(Engine::LayerMask::GetMask({"Balloon", "Bomb", "PowerUp", "Chest", "Wall"}),
                            Engine::LayerMask::GetMask({"Balloon"}));
  return dart;
}

// The shards sit on the root and the ring's child is named "Ring" because DartDeathEffect looks
// for them there. The shortest shard life, 0.5 seconds, outlasts the longest spark at 0.4 and the
// ring at 0.3.
Engine::GameObject* BuildDartDeathVFX(Engine::Scene& i_Scene, Engine::GameObject* i_Parent) {
  Engine::GameObject* vfx = i_Scene.CreateGameObject(k_DartDeathVFXTemplate, i_Parent);
  // Shards last longest: their end returns the effect to its pool.
  DeathBurst(*vfx, {20, {0.5f, 0.8f}, {3.f, 7.f}, {0.16f, 0.3f}, "art/fx/shard.svg", 1.5f});
  Engine::ParticleSystem& ring =
      DeathBurst(*i_Scene.CreateGameObject("Ring", vfx), {1, {0.3f}, {0.f}, {1.6f}, "art/fx/ring.svg", 0.f});
  // Overrides the shared settings: with no radius and no speed the single ring stays centred, and
  // it grows from 0.48 to 2.24 (1.6 times 0.3 and 1.4) instead of shrinking.
  ring.shapeRadius = 0.f;
  ring.sizeOverLifetime = Engine::AnimationCurve::Linear(0.f, 0.3f, 1.f, 1.4f);
  DeathBurst(*i_Scene.CreateGameObject("Sparks", vfx), {14, {0.2f, 0.4f}, {4.f, 8.f}, {0.14f, 0.26f}, "art/fx/spark.svg", 0.3f});
  vfx->AddComponent<DartDeathEffect>();
  return vfx;
}

void RegisterDartTemplates(Engine::Scene& i_Scene) {
  i_Scene.RegisterTemplate(k_DartTemplate, &BuildDart);
  i_Scene.RegisterTemplate(k_DartDeathVFXTemplate, &BuildDartDeathVFX);
  // Darts fall through each other, and a dragged dart touches nothing.
  if (Engine::World* world = Engine::World::CurrentOrNull();
      world && world->GetSystem<Engine::PhysicsWorld>()) {
    // The collision rules need a physics world; without one the templates are still registered and
    // this part is skipped.
    const int knife = Layer("Knife");
    const int dragged = Layer("DraggedDart");
    Engine::Physics::IgnoreLayerCollision(knife, knife);
    Engine::Physics::IgnoreLayerCollision(knife, dragged);
    Engine::Physics::IgnoreLayerCollision(dragged, dragged);
  }
}

}  // namespace Popfall
